// A text-mode font: 256 glyphs in code order, each 16 bytes from the top, bit 7 leftmost.
//
// The source is strips of glyphs drawn side by side, parted by blank lines. The first line of a
// strip names its glyphs, each by its character or by its code, as in "E0h". Sixteen rows follow,
// with a word of eight dots for each glyph: "#" is lit and "." is dark.
//
//   A        ä        E0h
//   ....##.. ........ .###....
#pragma once

#include "tools/support/source_file.h"
#include "tools/support/tool.h"

namespace tools::text_font {

// The glyphs that the source does not draw are those of `baseFont`.
Bytes CompileFont(const Source& source, ByteView baseFont);

}  // namespace tools::text_font
