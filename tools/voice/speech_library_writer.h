// Writes a speech library: named one-bit samples, each packed by one of three methods.
//
//   header     "Zelvarine Library", 1Ah, the directory's offset (4 bytes)
//   records    4 unused bytes, AAh 55h, type 1, the method, the packed length (2), 2 unused bytes,
//              the packed bytes
//   directory  BBh 55h, the name's length (1), the name, the record's offset (4); one such entry
//              after another to the end of the file
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/support/tool.h"

namespace tools::voice {

inline constexpr std::size_t MaxSampleLength = 65'535;

enum class PackingMethod : std::uint8_t {
  Stored,
  SevenBitRuns,  // A run is its value with bit 7 set, and a count.
  MarkerRuns,    // Opens with the marker. A run is the marker, a count and its value.
};

struct PackedSample {
  PackingMethod method = PackingMethod::Stored;
  Bytes bytes;
};

// With a second byte of zero, the first alone introduces a run.
struct Marker {
  std::uint8_t first = 0;
  std::uint8_t second = 0;
};

PackedSample PackStored(ByteView sample);
// Gives nothing if the sample has a byte from 80h up.
std::optional<PackedSample> PackSevenBitRuns(ByteView sample);
PackedSample PackMarkerRuns(ByteView sample, Marker marker);
PackedSample PackSmallest(ByteView sample);

struct LibraryEntry {
  std::string name;
  PackedSample sample;
};

// The records and the directory keep the order of `entries`. Names and packed bytes go in as they
// are, sound or not; it throws std::length_error only when a length does not fit its field.
Bytes WriteSpeechLibrary(const std::vector<LibraryEntry>& entries);

}  // namespace tools::voice
