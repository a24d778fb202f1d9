/*
 * Shows two pictures that fade out and a looping figure, each held until a key is pressed. The
 * pictures switch to graphics mode, so the way back to the game needs text mode, the font, the
 * hidden cursor and the frame, in that order, before the page. The figure stays in text mode and
 * needs only the frame and the page.
 */
#include "adventure/pictures.h"

#include "adventure/data/coffee_picture.h"
#include "adventure/data/opening_picture.h"
#include "adventure/text_screens.h"
#include "common/embedded_picture.h"
#include "common/screen.h"

namespace adventure {
namespace {

// The game font has the figure where the code page has its first Greek letters.
constexpr std::array FigurePoses{'\xE0', '\xE1', '\xE2', '\xE1'};
constexpr int FramesPerPose = 15;

struct Fade {
  int steps = 0;
  int framesPerStep = 0;
};

void ShowUntilKey(pc::Pc& pc, const common::EmbeddedPicture& picture, Fade fade) {
  common::ShowPicture(pc, picture);
  common::WaitForKey(pc);
  common::PaletteBuffer palette = common::ReadPaletteBuffer(pc);
  for (int step = 0; step < fade.steps; ++step) {
    common::WaitRetraces(pc, fade.framesPerStep);
    // Writing comes before lowering, so step 0 changes nothing: 51 steps take at most 50 off a
    // level, and 71 steps take up to 70, enough for the highest level of 63.
    common::WritePaletteBuffer(pc, palette);
    for (std::uint8_t& level : palette) {
      // The levels are unsigned, and without the test 0 would wrap to 255.
      if (level > 0) --level;
    }
  }
  pc.console.RestoreTextMode();
  // WaitForKey leaves its key unread, and the title screen would otherwise take it and pass at
  // once.
  common::FlushKeyboard(pc);
}

}  // namespace

void ShowOpeningPicture(pc::Pc& pc) {
  ShowUntilKey(pc, data::OpeningPicture, {.steps = 51, .framesPerStep = 3});
}

void ShowCoffeePicture(pc::Pc& pc, GameScreen& screen) {
  ShowUntilKey(pc, data::CoffeePicture, {.steps = 71, .framesPerStep = 2});
  LoadFont(pc);
  common::CursorOff(pc);
  DrawFrame(pc);
  screen.ShowPage();
}

void PlayFigureAnimation(pc::Pc& pc, GameScreen& screen) {
  pc.console.ClearScreen();
  common::SetDacEntry(pc, static_cast<int>(PageColour), 50, 55, 20);
  pc.console.SetColour(PageColour);
  do {
    // The key is tested only after all four poses, so up to 60 frames can pass before the figure
    // stops.
    for (const char pose : FigurePoses) {
      pc.console.MoveTo(15, 10);
      pc.console.Write(pose);
      common::WaitRetraces(pc, FramesPerPose);
    }
  } while (!pc.console.KeyPressed());
  DrawFrame(pc);
  screen.ShowPage();
  common::FlushKeyboard(pc);
}

}  // namespace adventure
