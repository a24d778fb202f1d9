/*
 * Splits a source at its blank lines and checks counts for the compilers of such sources.
 */
#include "tools/support/paragraphs.h"

#include <stdexcept>

namespace tools {

std::vector<Source> Paragraphs(const Source& source) {
  std::vector<Source> paragraphs;
  // Starting as true makes the first line with text open a block, so back() has one to return. A
  // run of blank lines opens no empty block.
  bool afterBlank = true;
  for (const SourceLine& line : source) {
    if (!line.IsBlank()) {
      if (afterBlank) paragraphs.emplace_back();
      paragraphs.back().push_back(line);
    }
    afterBlank = line.IsBlank();
  }
  if (paragraphs.empty()) throw std::runtime_error{"the source is empty"};
  return paragraphs;
}

void ExpectCount(const SourceLine& line, const std::string& things, std::size_t found,
                 std::size_t wanted) {
  if (found != wanted) {
    line.Fail("expected " + std::to_string(wanted) + " " + things + ", found " +
              std::to_string(found));
  }
}

}  // namespace tools
