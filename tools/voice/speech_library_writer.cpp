/*
 * Packs samples by shortening runs of equal bytes, and lays the results out as a library. The two
 * run packers share TakeRun, which eats the sample from the front, and PackSmallest keeps the
 * shortest result. WriteSpeechLibrary builds the records and the directory side by side, since
 * each directory entry needs the offset its record is about to get, then joins them behind the
 * header.
 */
#include "tools/voice/speech_library_writer.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace tools::voice {
namespace {

constexpr std::string_view Signature = "Zelvarine Library\x1A";
// 18 bytes of signature and 4 of directory offset make 22, the offset of the first record.
constexpr std::size_t HeaderSize = Signature.size() + 4;
constexpr std::uint16_t RecordTag = 0x55AA;
constexpr std::uint16_t EntryTag = 0x55BB;
constexpr std::uint8_t SampleRecordType = 1;
constexpr std::uint8_t RunFlag = 0x80;
constexpr std::uint8_t MaxCount = 255;

struct Run {
  std::uint8_t value;
  std::uint8_t count;
};

// Removes the first run, perhaps of a single byte, from `rest`, which is not empty.
Run TakeRun(ByteView& rest) {
  // The count must fit a byte, so 300 equal bytes come out as runs of 255 and 45.
  Run run{.value = rest.front(), .count = 0};
  while (!rest.empty() && rest.front() == run.value && run.count < MaxCount) {
    ++run.count;
    rest = rest.subspan(1);
  }
  return run;
}

// The rarest byte, and the byte that follows it least often, need the fewest escapes.
Marker RarestPair(ByteView sample) {
  std::array<std::size_t, 256> counts{};
  const auto rarest = [&] {
    return static_cast<std::uint8_t>(std::ranges::min_element(counts) - counts.begin());
  };
  for (const std::uint8_t byte : sample) ++counts[byte];
  const std::uint8_t first = rarest();

  counts = {};
  // Higher than any real count, so neither zero, which would mean a one-byte marker, nor the first
  // byte again can win.
  counts[0] = counts[first] = sample.size() + 1;
  for (std::size_t i = 1; i < sample.size(); ++i) {
    if (sample[i - 1] == first) ++counts[sample[i]];
  }
  return {first, rarest()};
}

void AppendRecord(Bytes& records, const PackedSample& sample) {
  AppendDoubleWord(records, 0);
  AppendWord(records, RecordTag);
  records.push_back(SampleRecordType);
  records.push_back(static_cast<std::uint8_t>(sample.method));
  AppendWord(records, sample.bytes.size());
  AppendWord(records, 0);
  Append(records, sample.bytes);
}

}  // namespace

PackedSample PackStored(ByteView sample) {
  return {PackingMethod::Stored, {sample.begin(), sample.end()}};
}

std::optional<PackedSample> PackSevenBitRuns(ByteView sample) {
  Bytes packed;
  while (!sample.empty()) {
    const Run run = TakeRun(sample);
    // Such a byte would read as the start of a run.
    if (run.value >= RunFlag) return std::nullopt;
    // Two equal bytes cost two either way; three shrink to two.
    if (run.count > 2) {
      Append(packed, Bytes{static_cast<std::uint8_t>(run.value | RunFlag), run.count});
    } else {
      Append(packed, Bytes(run.count, run.value));
    }
  }
  return PackedSample{PackingMethod::SevenBitRuns, packed};
}

PackedSample PackMarkerRuns(ByteView sample, Marker marker) {
  Bytes packed{marker.first, marker.second};
  const Bytes opening = marker.second == 0 ? Bytes{marker.first} : packed;
  while (!sample.empty()) {
    const Run run = TakeRun(sample);
    // A marker of two equal bytes could also be completed by the opening of the next run.
    const bool readsAsMarker =
        run.value == marker.first && (marker.second == 0 || marker.second == marker.first ||
                                      (!sample.empty() && sample.front() == marker.second));
    // A run takes the opening and two bytes more: behind a two-byte marker four equal bytes gain
    // nothing and five save one.
    if (readsAsMarker || run.count > opening.size() + 2) {
      Append(packed, opening);
      Append(packed, Bytes{run.count, run.value});
    } else {
      Append(packed, Bytes(run.count, run.value));
    }
  }
  return {PackingMethod::MarkerRuns, packed};
}

PackedSample PackSmallest(ByteView sample) {
  const Marker pair = RarestPair(sample);
  PackedSample smallest = PackStored(sample);
  for (const auto& packed :
       {PackSevenBitRuns(sample), std::optional{PackMarkerRuns(sample, {.first = pair.first})},
        std::optional{PackMarkerRuns(sample, pair)}}) {
    // On a tie the earlier candidate stays, stored bytes first.
    if (packed && packed->bytes.size() < smallest.bytes.size()) smallest = *packed;
  }
  return smallest;
}

Bytes WriteSpeechLibrary(const std::vector<LibraryEntry>& entries) {
  Bytes records;
  Bytes directory;
  for (const LibraryEntry& entry : entries) {
    if (entry.name.size() > MaxCount || entry.sample.bytes.size() > MaxSampleLength) {
      throw std::length_error{entry.name + " does not fit a speech library"};
    }
    AppendWord(directory, EntryTag);
    directory.push_back(static_cast<std::uint8_t>(entry.name.size()));
    Append(directory, entry.name);
    // Taken before the record is appended, so it is where that record will start. After a first
    // record of 100 packed bytes the next starts at 22 + 12 + 100 = 134.
    AppendDoubleWord(directory, HeaderSize + records.size());
    AppendRecord(records, entry.sample);
  }

  Bytes library(Signature.begin(), Signature.end());
  AppendDoubleWord(library, HeaderSize + records.size());
  Append(library, records);
  Append(library, directory);
  return library;
}

}  // namespace tools::voice
