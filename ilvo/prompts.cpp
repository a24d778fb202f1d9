/*
 * Turns captions and key presses into the steps of a menu or an end screen: text is placed and
 * coloured here, and keys are polled until one arrives that the caller can use.
 */
#include "ilvo/prompts.h"

#include <algorithm>

#include "common/screen.h"

namespace ilvo {

using pc::Colour;

void ClearToText(Runtime& rt, pc::VideoMode mode) {
  RtClearScreen(rt);
  // RtSetScreen does nothing when the mode is already set, so the clearing above cannot be left to
  // it.
  RtSetScreen(rt, mode);
  common::CursorOff(rt.pc);
}

void Print(Runtime& rt, const Caption& caption) {
  RtSetColour(rt, caption.colour);
  RtLocate(rt, caption.row, caption.column);
  RtPrintText(rt, caption.text, LineEnd::No);
}

void PrintMenuEntry(Runtime& rt, int row, int column, const pc::Text& text, bool highlighted) {
  RtSetColour(rt, Colour::LightRed, highlighted ? Colour::Blue : Colour::Black);
  // Print sets only the foreground, so the background chosen above stays in force for the text.
  Print(rt, {Colour::LightRed, row, column, text});
  RtSetColour(rt, Colour::LightRed, Colour::Black);
}

pc::Keystroke WaitForKey(Runtime& rt) {
  for (;;) {
    if (const std::optional<pc::Keystroke> key = RtReadKey(rt)) return *key;
  }
}

char WaitForOneOf(Runtime& rt, std::initializer_list<char> characters) {
  for (;;) {
    const char character = WaitForKey(rt).character;
    if (std::count(characters.begin(), characters.end(), character) > 0) return character;
  }
}

bool SteerMenu(Runtime& rt, int& highlighted, int entryCount) {
  const pc::Keystroke key = WaitForKey(rt);
  // Adding entryCount - 1 steps back by one without going below zero. With three entries, Up from
  // 0 gives 2, and Down from 2 gives 3, which the remainder turns into 0.
  if (key == pc::ExtendedKey(pc::Key::Up)) highlighted += entryCount - 1;
  if (key == pc::ExtendedKey(pc::Key::Down)) ++highlighted;
  highlighted %= entryCount;
  return key.character == pc::Key::Enter;
}

}  // namespace ilvo
