/*
 * Writes a reduced picture in three binary or text forms. All colours pass through Levels, which
 * brings components of 0 to 255 down to the DAC's 0 to 63, while pixels are copied as they are.
 */
#include "tools/picture/formats.h"

#include <stdexcept>
#include <string>

namespace tools::picture {
namespace {

constexpr std::uint8_t VgaPaletteType = 0xAF;
constexpr std::uint8_t PlainStorageType = 0x00;
constexpr std::uint8_t MemoryImageMarker = 0xFD;
constexpr int GraphicsSegment = 0xA000;

Bytes Levels(const Palette& palette, int entry) {
  Bytes levels;
  // An entry that the palette lacks comes out black, so a sparse palette still fills all its
  // places.
  for (const int component : palette.contains(entry) ? palette.at(entry) : Colour{}) {
    levels.push_back(static_cast<std::uint8_t>(Level(component)));
  }
  return levels;
}

// Packs the levels with red lowest: levels 1, 2 and 3 give 1 + 2 × 256 + 3 × 65536 = 197121.
int PaletteValue(const Palette& palette, int entry) {
  const Bytes levels = Levels(palette, entry);
  return levels[0] | levels[1] << 8 | levels[2] << 16;
}

}  // namespace

Bytes EncodeEmbeddedPicture(const Picture& picture) {
  Bytes bytes{'R', 'I', 'X', '3'};
  AppendWord(bytes, Width);
  AppendWord(bytes, Height);
  bytes.push_back(VgaPaletteType);
  bytes.push_back(PlainStorageType);
  for (int entry = 0; entry < PaletteSize; ++entry) Append(bytes, Levels(picture.palette, entry));
  Append(bytes, picture.pixels);
  return bytes;
}

Bytes EncodeMemoryImageFile(const Picture& picture) {
  Bytes bytes{MemoryImageMarker};
  AppendWord(bytes, GraphicsSegment);
  AppendWord(bytes, 0);
  // The 320 × 200 pixels make 64000, which still fits in sixteen bits.
  AppendWord(bytes, picture.pixels.size());
  Append(bytes, picture.pixels);
  return bytes;
}

Bytes EncodePaletteTextFile(const Picture& picture) {
  // The test is on the value, so an entry 255 that is pinned to black passes.
  if (PaletteValue(picture.palette, LastEntry) != 0) {
    throw std::runtime_error{"a palette text file cannot give entry 255 a colour"};
  }
  // The game passes over the first number, and so runs out one entry early.
  Bytes bytes;
  Append(bytes, "0\r\n");
  for (int entry = 0; entry < LastEntry; ++entry) {
    Append(bytes, std::to_string(PaletteValue(picture.palette, entry)) + "\r\n");
  }
  return bytes;
}

}  // namespace tools::picture
