/*
 * Builds a table of padded lines, checking each group and line as it goes and the number of groups
 * last.
 */
#include "tools/text_lines/text_lines.h"

#include <string>

#include "tools/support/paragraphs.h"

namespace tools::text_lines {

Bytes CompileLines(const Source& source, Shape shape) {
  const std::vector<Source> groups = Paragraphs(source);
  Bytes table;
  for (const Source& group : groups) {
    ExpectCount(group.front(), "lines", group.size(), shape.lines);
    for (const SourceLine& line : group) {
      // The width is measured after conversion, so "ä" counts as one character and not as two
      // UTF-8 bytes.
      std::string entry = line.Codes(line.text);
      if (std::ssize(entry) > shape.width) {
        line.Fail("the line is longer than " + std::to_string(shape.width) + " characters");
      }
      entry.resize(shape.width, ' ');
      Append(table, entry);
    }
  }
  ExpectCount(source.back(), "groups of lines", groups.size(), shape.groups);
  return table;
}

}  // namespace tools::text_lines
