/*
 * Unpacks a sample by running Expand twice over the same bytes, first without room, to check them
 * and learn the length, and then into the sample. Every packing method is reduced to runs, a
 * single byte being a run of one.
 */
#include "grumblix/speech/unpack.h"

#include <algorithm>

namespace grumblix {
namespace {

constexpr std::uint8_t RunFlag = 0x80;

struct Run {
  std::uint8_t count = 1;
  std::uint8_t value = 0;
};

Run TakeSevenBitRun(pc::ByteReader& packed) {
  const std::uint8_t byte = packed.Byte();
  if (byte < RunFlag) return {.value = byte};
  // The bytes 83h 05h give 03h five times, whereas 41h stands for itself.
  return {.count = packed.Byte(), .value = static_cast<std::uint8_t>(byte - RunFlag)};
}

pc::ByteView TakeMarker(pc::ByteReader& packed) {
  const pc::ByteView marker = packed.Take(2);
  return !marker.empty() && marker[1] == 0 ? marker.first(1) : marker;
}

Run TakeMarkerRun(pc::ByteReader& packed, pc::ByteView marker) {
  const pc::ByteView rest = packed.Rest();
  // The size is compared first so that the match cannot read past the end. A marker that matches
  // only in part is an ordinary byte.
  if (rest.size() < marker.size() || !std::equal(marker.begin(), marker.end(), rest.begin())) {
    return {.value = packed.Byte()};
  }
  packed.Skip(marker.size());
  // A braced list is evaluated from left to right, so the count is read before the value. With FEh
  // as the marker, FEh 04h 20h gives 20h four times.
  return {.count = packed.Byte(), .value = packed.Byte()};
}

// Writes as much as fits, and gives the whole length.
std::optional<std::size_t> Expand(PackingMethod method, pc::ByteView bytes,
                                  std::span<std::uint8_t> room) {
  pc::ByteReader packed{bytes};
  const pc::ByteView marker =
      method >= PackingMethod::MarkerRuns ? TakeMarker(packed) : pc::ByteView{};
  std::size_t length = 0;
  while (!packed.AtEnd()) {
    Run run;
    switch (method) {
      case PackingMethod::Stored: run.value = packed.Byte(); break;
      case PackingMethod::SevenBitRuns: run = TakeSevenBitRun(packed); break;
      default: run = TakeMarkerRun(packed, marker);
    }
    const std::size_t fitting = std::min<std::size_t>(run.count, room.size());
    std::fill_n(room.begin(), fitting, run.value);
    room = room.subspan(fitting);
    // The full count is added even where nothing was written, which is how the dry run measures.
    length += run.count;
  }
  if (packed.Failed()) return std::nullopt;
  return length;
}

}  // namespace

std::optional<std::size_t> SlbUnpack(PackingMethod method, pc::ByteView packed,
                                     std::span<std::uint8_t> sample) {
  // A dry run comes first, so that a damaged record leaves the last sample whole.
  const std::optional<std::size_t> length = Expand(method, packed, {});
  if (!length || *length > sample.size()) return std::nullopt;
  Expand(method, packed, sample);
  return length;
}

}  // namespace grumblix
