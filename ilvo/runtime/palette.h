// A colour's value is red + 256 × green + 65,536 × blue, each from 0 to 63, or else KeepColour.
#pragma once

#include <cstdint>
#include <span>

#include "ilvo/runtime/runtime.h"

namespace ilvo {

inline constexpr int PaletteSize = 256;
inline constexpr std::int32_t KeepColour = -1;

void RtSetPaletteEntry(Runtime& rt, int colour, std::int32_t value);
// Sets all the colours or, if one value is bad, none.
void RtSetPaletteFromTable(Runtime& rt, std::span<const std::int32_t> table, int firstElement);

}  // namespace ilvo
