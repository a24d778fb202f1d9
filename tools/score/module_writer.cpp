/*
 * Lays out a score as one run of bytes, front to back: title, sample headers, order, tag, patterns
 * and then the sample points. The bank made from the score decides both which samples the rows use
 * and which headers are written. Headers and points follow the same order of entries, so a sample
 * belongs to its header by position alone.
 */
#include "tools/score/module_writer.h"

#include <string>

#include "tools/score/module_rows.h"
#include "tools/score/pattern_list.h"
#include "tools/score/sample_bank.h"

namespace tools::score {
namespace {

constexpr std::size_t TitleLength = 20;
constexpr std::size_t SampleNameLength = 22;
constexpr std::size_t OrderLength = 128;
constexpr std::size_t MostPatterns = 64;
constexpr std::uint8_t NoRestartPosition = 127;
constexpr std::size_t NoLoop = 2;

void AppendName(Bytes& bytes, std::string name, std::size_t length) {
  name.resize(length);
  Append(bytes, name);
}

// A module counts in words, and has the high byte first.
void AppendLength(Bytes& bytes, std::size_t length) {
  // Division binds tighter than the shift: 1000 bytes are 500 words, written as 1 and 244.
  bytes.push_back(static_cast<std::uint8_t>(length / 2 >> 8));
  bytes.push_back(static_cast<std::uint8_t>(length / 2));
}

void AppendSampleHeader(Bytes& bytes, const std::string& name, int volume, const Sample& sample) {
  constexpr std::uint8_t FineTuning = 0;
  const bool loops = sample.loopLength != 0;
  AppendName(bytes, name, SampleNameLength);
  AppendLength(bytes, sample.points.size());
  bytes.push_back(FineTuning);
  bytes.push_back(static_cast<std::uint8_t>(volume));
  // The loop is the tail of the sample. With 3000 points and a loop of 1000, it starts at 2000.
  AppendLength(bytes, loops ? sample.points.size() - sample.loopLength : 0);
  AppendLength(bytes, loops ? sample.loopLength : NoLoop);
}

}  // namespace

Bytes WriteModule(const Score& score) {
  const SampleBank bank{score};
  PatternList list = CutIntoPatterns(ModuleRows(score, bank));
  if (list.order.size() > OrderLength || list.patterns.size() > MostPatterns) {
    score.orderLine.Fail("the piece is too long for a module");
  }

  Bytes module;
  AppendName(module, score.title, TitleLength);
  for (const BankEntry& entry : bank.Entries()) {
    const Instrument& instrument = score.instruments[entry.instrument];
    AppendSampleHeader(module, instrument.line.Codes(instrument.name),
                       ModuleVolume(instrument.level), entry.sample);
  }
  // The table of headers has a fixed size, so empty headers fill the places that the bank leaves
  // over.
  for (std::size_t i = bank.Entries().size(); i < MostSamples; ++i) {
    AppendSampleHeader(module, "", 0, {});
  }

  // The count must be taken before the order is padded to its full length.
  module.push_back(static_cast<std::uint8_t>(list.order.size()));
  module.push_back(NoRestartPosition);
  list.order.resize(OrderLength);
  Append(module, list.order);
  Append(module, "M.K.");
  for (Bytes& pattern : list.patterns) {
    // Zeros fill up a last pattern that is short of rows, since each takes 64 * 16 = 1024 bytes.
    pattern.resize(RowsPerPattern * BytesPerModuleRow);
    Append(module, pattern);
  }
  for (const BankEntry& entry : bank.Entries()) {
    module.insert(module.end(), entry.sample.points.begin(), entry.sample.points.end());
  }
  return module;
}

}  // namespace tools::score
