#include "ilvo/pictures.h"

#include "ilvo/runtime/files.h"
#include "ilvo/runtime/palette.h"
#include "ilvo/runtime/screen.h"

namespace ilvo {
namespace {

using PaletteTable = std::array<std::int32_t, PaletteSize + 1>;

constexpr std::int32_t FaintestRed = 1;

}  // namespace

void LoadPictureFiles(Runtime& rt, const PictureFiles& files) {
  RtSetScreen(rt, pc::VideoMode::Graphics);
  RtSetPaletteEntry(rt, 0, FaintestRed);

  // Filled from element 0 but used from element 1, which leaves the last colour black. The palette
  // files are written for that.
  PaletteTable table{};
  RtOpenTextFile(rt, files.palette);
  for (int element = 0; element < PaletteSize; ++element) table[element] = RtReadNumber(rt);
  RtSetPaletteFromTable(rt, table, 1);
  RtCloseFile(rt);

  RtLoadMemoryImage(rt, files.picture);
}

void CaptureSprites(Game& game) {
  for (int sprite = 0; sprite < SpriteCount; ++sprite) {
    game.sprites[sprite] = RtCaptureImage(game.rt, SpriteTable[sprite]);
  }
}

}  // namespace ilvo
