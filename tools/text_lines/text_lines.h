// Lines of text as a table of fixed-width entries in code page 437.
//
// Each line of the source is one entry, which is padded with blanks to the width. Blank lines part
// the entries into groups, such as the pages of a story, and leave nothing in the table.
#pragma once

#include "tools/support/source_file.h"
#include "tools/support/tool.h"

namespace tools::text_lines {

struct Shape {
  int groups = 0;
  int lines = 0;  // In each group.
  int width = 0;
};

// Fails unless the source has exactly this shape.
Bytes CompileLines(const Source& source, Shape shape);

}  // namespace tools::text_lines
