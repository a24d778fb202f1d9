#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/base/bytes.h"

namespace grumblix {

enum class PackingMethod : std::uint8_t {
  Stored,
  // A byte from 80h up is a run's value plus 80h, and its count follows.
  SevenBitRuns,
  // Also every higher number. The first two bytes are the marker, or the first alone if the second
  // is zero. A run is the marker, a count and a value.
  MarkerRuns,
};

// Gives the sample's length. If the packed bytes end inside a marker or a run, or yield more than
// `sample` holds, it gives nothing and writes nothing.
std::optional<std::size_t> SlbUnpack(PackingMethod method, pc::ByteView packed,
                                     std::span<std::uint8_t> sample);

}  // namespace grumblix
