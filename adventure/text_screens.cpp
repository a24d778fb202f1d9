/*
 * Copies built-in text screens straight into video memory and loads the game's font. An image
 * holds both character and attribute of each cell, so showing one replaces all that stood on the
 * screen, and no clearing is needed before it.
 */
#include "adventure/text_screens.h"

#include <algorithm>

#include "adventure/data/frame_screen.h"
#include "adventure/data/game_font.h"
#include "adventure/data/title_screen.h"
#include "common/screen.h"

namespace adventure {
namespace {

using namespace std::chrono_literals;

// A character and an attribute for every cell.
using TextScreenImage = std::array<std::uint8_t, 2 * pc::TextColumns * pc::TextRows>;

void Show(pc::Pc& pc, const TextScreenImage& image) {
  std::copy(image.begin(), image.end(), pc.machine.vga.Cells().begin());
}

}  // namespace

void LoadFont(pc::Pc& pc) { pc.bios.LoadFont(data::GameFont); }

void ShowTitleScreen(pc::Pc& pc) {
  Show(pc, data::TitleScreen);
  common::WaitForKey(pc);
  pc.console.SetColour(pc::Colour::Black);
  // Black blocks run down one column after another from the left. At 80 by 25 cells and 1 ms a
  // cell, the wipe takes about two seconds.
  for (int column = 1; column <= pc::TextColumns; ++column) {
    for (int row = 1; row <= pc::TextRows; ++row) {
      pc.console.WriteAt(column, row, "█");
      pc.console.Delay(1ms);
    }
  }
}

void DrawFrame(pc::Pc& pc) { Show(pc, data::FrameScreen); }

}  // namespace adventure
