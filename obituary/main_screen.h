#pragma once

#include "obituary/notice.h"
#include "platform/base/text.h"
#include "platform/services/pc.h"

namespace obituary {

void SetColours(pc::Console& console, pc::Colour text, pc::Colour background = pc::Colour::Black);
void WriteCentred(pc::Console& console, const pc::Text& text, int row);

// Neither clears the screen first, and both leave the colours at white on black.
void DrawScreen(pc::Pc& pc, const Notice& notice, int selectedItem);
// With the title, whose version number is different every time.
void DrawMenu(pc::Pc& pc, int selectedItem);

}  // namespace obituary
