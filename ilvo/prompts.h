// What the menus and the end screens are made of.
#pragma once

#include <initializer_list>

#include "ilvo/runtime/runtime.h"
#include "ilvo/runtime/screen.h"

namespace ilvo {

struct Caption {
  pc::Colour colour{};
  int row = 0;
  int column = 0;
  pc::Text text;
};

// Hides the cursor, which would otherwise blink behind whatever was printed last.
void ClearToText(Runtime& rt, pc::VideoMode mode = pc::VideoMode::Text80);

// Leaves the cursor behind the text.
void Print(Runtime& rt, const Caption& caption);
void PrintMenuEntry(Runtime& rt, int row, int column, const pc::Text& text, bool highlighted);

pc::Keystroke WaitForKey(Runtime& rt);
// Drops every other key.
char WaitForOneOf(Runtime& rt, std::initializer_list<char> characters);

// Waits for a key, and returns whether it was Enter. Up and Down move the bar round the entries.
bool SteerMenu(Runtime& rt, int& highlighted, int entryCount);

}  // namespace ilvo
