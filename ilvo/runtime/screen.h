// The screen modes, and text in any of them. Rows and columns count from 1.
#pragma once

#include "ilvo/runtime/runtime.h"

namespace ilvo {

enum class LineEnd { No, Yes };

// A change of mode clears the screen and brings back the mode's own palette and colours.
void RtSetScreen(Runtime& rt, pc::VideoMode mode);
void RtClearScreen(Runtime& rt);

// Text in graphics always stands on colour 0.
void RtSetColour(Runtime& rt, pc::Colour foreground);
void RtSetColour(Runtime& rt, pc::Colour foreground, pc::Colour background);

inline void RtLocate(Runtime& rt, int row, int column) { rt.pc.console.MoveTo(column, row); }

// In graphics the text neither wraps nor scrolls.
void RtPrintText(Runtime& rt, const pc::Text& text, LineEnd lineEnd = LineEnd::Yes);
// A blank or a minus sign, the digits, a blank and a line end.
void RtPrintNumber(Runtime& rt, int number);

}  // namespace ilvo
