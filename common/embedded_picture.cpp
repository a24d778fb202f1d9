/*
 * Moves palettes and whole pictures between memory and the VGA card. The palette goes byte by byte
 * through the DAC's ports, and the pixels are copied into video memory in one piece.
 */
#include "common/embedded_picture.h"

#include <algorithm>

#include "platform/base/bytes.h"

namespace common {
namespace {

constexpr std::size_t PaletteOffset = 10;
// The palette has 256 * 3 = 768 bytes, so the pixels begin at 778, and 64,000 of them complete the
// 64,778 bytes.
constexpr std::size_t PixelOffset = PaletteOffset + sizeof(pc::Palette);

void WriteDac(pc::Pc& pc, pc::ByteView levels) {
  // The index is set once, because the DAC moves to the next entry by itself after each red, green
  // and blue.
  pc.machine.Out(pc::Port::DacWriteIndex, 0);
  for (const std::uint8_t level : levels) pc.machine.Out(pc::Port::DacData, level);
}

}  // namespace

PaletteBuffer ReadPaletteBuffer(pc::Pc& pc) {
  PaletteBuffer buffer{};
  // Reading has an index port of its own, and the DAC steps on in the same way.
  pc.machine.Out(pc::Port::DacReadIndex, 0);
  for (std::uint8_t& level : buffer) level = pc.machine.In(pc::Port::DacData);
  return buffer;
}

void WritePaletteBuffer(pc::Pc& pc, const PaletteBuffer& buffer) { WriteDac(pc, buffer); }

void SetGraphicsMode(pc::Pc& pc) { pc.bios.SetVideoMode(pc::VideoMode::Graphics); }

void SetPicturePalette(pc::Pc& pc, const EmbeddedPicture& currentPicture) {
  WriteDac(pc, std::span{currentPicture}.subspan(PaletteOffset, sizeof(pc::Palette)));
}

void CopyPicturePixels(pc::Pc& pc, const EmbeddedPicture& currentPicture) {
  std::copy(currentPicture.begin() + PixelOffset, currentPicture.end(),
            pc.machine.vga.Pixels().begin());
}

void ShowPicture(pc::Pc& pc, const EmbeddedPicture& currentPicture) {
  // Setting the mode loads the default palette, so a picture's palette written earlier would be
  // lost.
  SetGraphicsMode(pc);
  SetPicturePalette(pc, currentPicture);
  CopyPicturePixels(pc, currentPicture);
}

}  // namespace common
