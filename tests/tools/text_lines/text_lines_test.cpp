/*
 * Compiles text into a table of two groups of two lines, each four characters wide, and checks its
 * bytes or its error.
 */
#include "tools/text_lines/text_lines.h"

#include <gmock/gmock.h>

namespace tools::text_lines {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

std::string Compile(std::string_view text) {
  const Bytes table = CompileLines(ParseSource("f", text), {.groups = 2, .lines = 2, .width = 4});
  return {table.begin(), table.end()};
}

TEST(TextLines, EntriesArePaddedByCharactersAndNotByUtf8Bytes) {
  // Any number of blank lines parts two groups. "yö" gets two spaces although it is three bytes in
  // UTF-8, and the leading space of " on" is kept.
  EXPECT_EQ(Compile("\nsää?\nyö\n\n\n on\nohi\n"), "s\x84\x84?y\x94   on ohi ");
}

TEST(TextLines, ASourceOfTheWrongShapeFailsAtItsLine) {
  // A wrong count of lines is reported where its group starts.
  const std::pair<const char*, const char*> cases[]{
      {"a\nliian\n\nc\nd", "f:2: the line is longer"},
      {"a\nb\nc\n\nd", "f:1: expected 2 lines, found 3"},
      {"a\nb\n\nc", "f:4: expected 2 lines, found 1"},
      {"a\nb", "f:2: expected 2 groups"},
      {"// Nothing yet", "the source is empty"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { Compile(test.first); },
                ThrowsMessage<std::runtime_error>(StartsWith(test.second)));
  }
}

}  // namespace
}  // namespace tools::text_lines
