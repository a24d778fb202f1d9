// The samples that a score needs as a module.
//
// A sample is made at the highest pitch that it serves and is only ever played lower, which keeps
// its harmonics within the mixer's reach. An instrument gets a further sample wherever it would
// grow too dull, and for each shape of chord.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/score/score.h"
#include "tools/score/synthesiser.h"

namespace tools::score {

inline constexpr std::size_t MostSamples = 31;

struct BankEntry {
  int instrument = 0;
  Pitches pitches;
  Sample sample;
};

class SampleBank {
 public:
  explicit SampleBank(const Score& score);

  const std::vector<BankEntry>& Entries() const { return entries_; }

  // The entry that plays this note of the part, and the slides that follow it.
  std::size_t EntryFor(const Part& part, std::size_t index) const;

 private:
  // The number of entries if none serves.
  std::size_t Find(int instrument, const Pitches& pitches) const;

  std::vector<BankEntry> entries_;
};

}  // namespace tools::score
