/*
 * Parses a three-line text and checks that values and errors belong to the right line.
 */
#include "tools/support/source_file.h"

#include <gmock/gmock.h>

namespace tools {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(SourceFile, ErrorsNameTheLineAsAnEditorCountsIt) {
  const Source source = ParseSource("tune.txt", "// A comment\n\ntempo 300 1.5x €\n");
  ASSERT_EQ(source.size(), 2);
  EXPECT_TRUE(source[0].IsBlank());

  const SourceLine& line = source[1];
  const auto words = line.Words();
  const auto failsHere = ThrowsMessage<std::runtime_error>(StartsWith("tune.txt:3: "));
  EXPECT_EQ(line.Integer(words[1], 1, 300), 300);
  EXPECT_THAT([&] { line.Integer(words[1], 1, 255); }, failsHere);
  EXPECT_THAT([&] { line.Real(words[2]); }, failsHere);
  EXPECT_THAT([&] { line.Codes(words[3]); }, failsHere);
}

}  // namespace
}  // namespace tools
