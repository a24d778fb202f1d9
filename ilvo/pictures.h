#pragma once

#include "ilvo/game.h"

namespace ilvo {

struct PictureFiles {
  pc::Text picture;  // A MemoryImageFile.
  pc::Text palette;  // A PaletteTextFile: 256 colour values, of which the first is never used.
};

inline constexpr PictureFiles GamePicture{"PULDA.DAT", "PULDA.pal"};
inline constexpr PictureFiles StoryPicture{"stoori.dat", "stoori.pal"};

// Leaves the picture on the graphics screen.
void LoadPictureFiles(Runtime& rt, const PictureFiles& files);

// From the game picture, which is on the screen.
void CaptureSprites(Game& game);

}  // namespace ilvo
