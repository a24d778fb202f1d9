/*
 * Builds a screen as three drawings of 25 rows by 80 columns, for characters, colours and
 * backgrounds, and checks how its last cell is packed or why it is refused.
 */
#include "tools/text_screen/text_screen.h"

#include <gmock/gmock.h>

namespace tools::text_screen {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

// A screen that is blank but for its last cell, which is on lines 25, 51 and 77.
Bytes Compile(const std::string& character, const std::string& colour,
              const std::string& background) {
  std::string text;
  // Each drawing is 25 rows and a blank line, so its last row comes 26 lines after that of the one
  // before.
  for (const std::string& cell : {character, colour, background}) {
    for (int row = 1; row < 25; ++row) text += "|" + std::string(80, ' ') + "|\n";
    text += "|" + std::string(79, ' ') + cell + "|\n\n";
  }
  return CompileScreen(ParseSource("f", text));
}

TEST(TextScreen, ACellIsItsCharacterAndThenItsAttribute) {
  Bytes expected;
  for (int cell = 1; cell < 2000; ++cell) Append(expected, Bytes{' ', 0x00});
  // The code of ▄ is 0xDC. The background 5 is the high half of the attribute and the colour E the
  // low half.
  Append(expected, Bytes{0xDC, 0x5E});
  EXPECT_EQ(Compile("▄", "E", "5"), expected);
}

TEST(TextScreen, ACellThatCannotBeShownFailsAtItsLine) {
  const struct {
    const char* character;
    const char* colour;
    const char* background;
    const char* error;
  } cases[]{
      {"a", "1", " ", "f:51: column 80: colours 1 and 2"},
      {"a", "7", "2", "f:77: column 80: colours 1 and 2"},
      {"a", "G", " ", "f:51: column 80: the colour is not"},
      {"a", "7", "8", "f:77: column 80: the colour is not"},
      {"a", " ", " ", "f:25: column 80: the character has the colour"},
      {"ab", "7", " ", "f:25: expected 80 cells, found 81"},
      {"a|\n|", "7", " ", "f:1: expected 25 rows, found 26"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { Compile(test.character, test.colour, test.background); },
                ThrowsMessage<std::runtime_error>(StartsWith(test.error)));
  }
}

}  // namespace
}  // namespace tools::text_screen
