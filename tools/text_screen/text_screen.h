// A whole text screen as it lies in video memory: 80 x 25 cells of character and attribute.
//
// The source has three maps, parted by blank lines: the characters, their colours and the colours
// of their backgrounds. A map is 25 rows of 80 cells, each row between two "|". A colour is a
// hexadecimal digit, or a blank for black.
//
// Colours 1 and 2 are refused, because the adventure fades them while the screen is on show. So are
// backgrounds above 7, which would blink, and characters that cannot be told from their background.
#pragma once

#include "tools/support/source_file.h"
#include "tools/support/tool.h"

namespace tools::text_screen {

Bytes CompileScreen(const Source& source);

}  // namespace tools::text_screen
