/*
 * Checks colour values and splits them into the red, green and blue levels of the palette.
 */
#include "ilvo/runtime/palette.h"

#include "common/screen.h"

namespace ilvo {
namespace {

constexpr std::int32_t ColourBits = 0x3F'3F3F;

void Check(std::int32_t value) {
  // KeepColour has all bits set and needs its own test. TextFile::NotANumber has its top bit set,
  // so an unreadable number is refused here.
  if (value != KeepColour && (value & ~ColourBits) != 0) throw RuntimeError{IllegalFunctionCall};
}

}  // namespace

void RtSetPaletteEntry(Runtime& rt, int colour, std::int32_t value) {
  Check(value);
  if (value == KeepColour) return;
  // Red is the lowest byte: 131,841 is 2 × 65,536 + 3 × 256 + 1, so red 1, green 3 and blue 2.
  common::SetDacEntry(rt.pc, colour, value & 0xFF, value >> 8 & 0xFF, value >> 16);
}

void RtSetPaletteFromTable(Runtime& rt, std::span<const std::int32_t> table, int firstElement) {
  const std::span<const std::int32_t> values = table.subspan(firstElement, PaletteSize);
  // A pass of its own, so that a bad value throws before the first colour has changed.
  for (const std::int32_t value : values) Check(value);
  for (int colour = 0; colour < PaletteSize; ++colour) {
    RtSetPaletteEntry(rt, colour, values[colour]);
  }
}

}  // namespace ilvo
