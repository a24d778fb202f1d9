/*
 * Gives the game one set of text calls for both text and graphics modes. Each call asks the video
 * card for its current mode and takes the console or the BIOS path accordingly, so no copy of the
 * mode can go stale. Colours are stored for both paths.
 */
#include "ilvo/runtime/screen.h"

#include <cstdlib>

#include "common/blocks.h"

namespace ilvo {
namespace {

using pc::Colour;

bool InGraphics(const Runtime& rt) { return rt.pc.machine.vga.Mode() == pc::VideoMode::Graphics; }

void PrintInGraphics(Runtime& rt, const pc::Text& text, LineEnd lineEnd) {
  const pc::Vga& vga = rt.pc.machine.vga;
  // The cursor is one cell number counted from 0: with 40 columns, cell 85 is row 2, column 5.
  const int row = vga.cursorCell / vga.Columns();
  int column = vga.cursorCell % vga.Columns();
  for (const char character : text.Codes()) {
    rt.pc.bios.WriteCharacter(character, rt.graphicsColour);
    // The cursor is moved by hand after each character, and the row never changes, which is why
    // long text does not wrap.
    rt.pc.bios.SetCursorPosition(++column, row);
  }
  if (lineEnd == LineEnd::Yes) rt.pc.bios.SetCursorPosition(0, row + 1);
}

}  // namespace

void RtSetScreen(Runtime& rt, pc::VideoMode mode) {
  if (mode == rt.pc.machine.vga.Mode()) return;
  rt.pc.bios.SetVideoMode(mode);
  // Has to follow the change of mode, because InGraphics looks at the mode now set.
  RtSetColour(rt, InGraphics(rt) ? Colour::White : Colour::LightGrey, Colour::Black);
}

void RtClearScreen(Runtime& rt) {
  if (!InGraphics(rt)) return rt.pc.console.ClearScreen();
  common::FillArea(rt.pc, {.width = pc::GraphicsWidth, .height = pc::GraphicsHeight}, 0);
  // Filling pixels does not move the cursor, so it is sent home separately.
  RtLocate(rt, 1, 1);
}

void RtSetColour(Runtime& rt, Colour foreground) {
  rt.pc.console.SetColour(foreground);
  // The console's colour does not reach the graphics path, which passes this one with each
  // character.
  rt.graphicsColour = static_cast<std::uint8_t>(foreground);
}

void RtSetColour(Runtime& rt, Colour foreground, Colour background) {
  RtSetColour(rt, foreground);
  rt.pc.console.SetBackground(background);
}

void RtPrintText(Runtime& rt, const pc::Text& text, LineEnd lineEnd) {
  if (InGraphics(rt)) return PrintInGraphics(rt, text, lineEnd);
  rt.pc.console.Write(text);
  if (lineEnd == LineEnd::Yes) rt.pc.console.WriteLine();
}

void RtPrintNumber(Runtime& rt, int number) {
  // The blank stands where a minus would, so 12 prints as " 12 " and -3 as "-3 ".
  const pc::Text sign = number < 0 ? pc::Text{"-"} : pc::Text{" "};
  RtPrintText(rt, sign + pc::Text::FromNumber(std::abs(number)) + " ");
}

}  // namespace ilvo
