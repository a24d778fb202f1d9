/*
 * Draws the intro screen and turns one key of its menu into the idle wait for the prompts. The
 * drawing has to come first, because the answer is written into a fixed cell of the finished
 * screen.
 */
#include "grumblix/intro.h"

#include <span>

#include "grumblix/texts.h"

namespace grumblix {
namespace {

using namespace std::chrono_literals;
using pc::Colour;

// This cell is counted after the last line feed of DrawIntroScreen has moved the boxes up.
constexpr int AnswerColumn = 41;
constexpr int AnswerRow = 23;

void DrawBox(pc::Console& console, Colour colour, std::span<const pc::Text> lines) {
  console.SetColour(colour);
  for (const pc::Text& line : lines) console.Write("\n  " + line + "\r");
}

std::chrono::seconds IdleWaitFor(char answer) {
  switch (answer) {
    case '1': return 30s;
    case '3': return 5min;
    case '4': return 10min;
    case '5': return 30min;
    // Key 2 ends up here, together with every key that has no case.
    default: return 1min;
  }
}

}  // namespace

void DrawIntroScreen(pc::Console& console) {
  console.RestoreTextMode();
  console.SetBackground(Colour::Blue);
  console.ClearScreen();
  DrawBox(console, Colour::Yellow, TitleBox);
  DrawBox(console, Colour::White, WaitMenuBox);
  console.Write('\n');  // This scrolls the boxes up into their places.
  console.SetBackground(Colour::Black);
  console.ClearToEndOfRow();
}

std::chrono::seconds AskIdleWait(pc::Pc& pc) {
  pc.console.SetColour(Colour::White);
  pc.console.MoveTo(AnswerColumn, AnswerRow);
  EmptyKeyboard(pc.dos);
  const char answer = pc.dos.ReadKey();
  pc.console.Write(answer);
  // In DOS an arrow or function key sends a zero and then a scan code. The zero is taken as the
  // answer, giving one minute, and the scan code is dropped here.
  EmptyKeyboard(pc.dos);
  return IdleWaitFor(answer);
}

void EmptyKeyboard(pc::Dos& dos) {
  while (dos.KeyWaiting()) dos.ReadKey();
}

}  // namespace grumblix
