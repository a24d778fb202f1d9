#pragma once

#include <array>
#include <cstdint>

#include "platform/services/pc.h"

namespace common {

// A header of 10 bytes, which nobody reads, the palette, and 200 rows of 320 pixels.
using EmbeddedPicture = std::array<std::uint8_t, 64'778>;

using PaletteBuffer = pc::Palette;

PaletteBuffer ReadPaletteBuffer(pc::Pc& pc);
void WritePaletteBuffer(pc::Pc& pc, const PaletteBuffer& buffer);

// Blanks the screen.
void SetGraphicsMode(pc::Pc& pc);
void SetPicturePalette(pc::Pc& pc, const EmbeddedPicture& currentPicture);
void CopyPicturePixels(pc::Pc& pc, const EmbeddedPicture& currentPicture);

// Sets graphics mode, then the palette, then the pixels: no picture is ever seen in wrong colours.
void ShowPicture(pc::Pc& pc, const EmbeddedPicture& currentPicture);

}  // namespace common
