/*
 * Compiles drawn strips of glyphs over a base font and checks the bytes that result, or the line
 * and text of the error. A strip is built from a heading and a top row, with the other rows filled
 * in.
 */
#include "tools/text_font/text_font.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tools::text_font {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

// Room for 256 glyphs of 16 rows, one byte a row. The fill is not that of a blank row, so a glyph
// cleared by mistake would show.
Bytes BaseFont() { return Bytes(4096, 0x55); }

// A strip of two glyphs that are dark below their top row.
Source Strip(const std::string& heading, const std::string& topRow) {
  std::string text = heading + "\n" + topRow + "\n";
  for (int row = 1; row < 16; ++row) text += "........ ........\n";
  return ParseSource("f", text);
}

TEST(TextFont, DrawnGlyphsReplaceThoseOfTheBaseFontAndNoOthers) {
  Bytes expected = BaseFont();
  // The code of ä is 0x84. The leftmost dot becomes the highest bit, so "##.#...." gives
  // 1101'0000.
  std::fill_n(&expected[0x84 * 16], 16, 0);
  std::fill_n(&expected[0xE0 * 16], 16, 0);
  expected[0x84 * 16] = 0b1101'0000;
  expected[0xE0 * 16] = 0b0000'0001;
  EXPECT_EQ(CompileFont(Strip("ä E0h", "##.#.... .......#"), BaseFont()), expected);
}

TEST(TextFont, AFaultyStripFailsAtItsLine) {
  // 41h is the code of A, so the first heading names one glyph twice. A comment as the top row
  // does not count as a row, which leaves 15.
  const struct {
    const char* heading;
    const char* topRow;
    const char* error;
  } cases[]{
      {"A 41h", "........ ........", "f:1: '41h' is drawn twice"},
      {"A 100h", "........ ........", "f:1: '100h' is neither"},
      {"A BC", "........ ........", "f:1: 'BC' is neither"},
      {"A B", "// A row short", "f:1: expected 16 rows, found 15"},
      {"A B", "........", "f:2: expected 2 glyphs, found 1"},
      {"A B", "........ .......", "f:2: '.......' is not eight dots"},
      {"A B", "........ ...x....", "f:2: '...x....' is not eight dots"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { CompileFont(Strip(test.heading, test.topRow), BaseFont()); },
                ThrowsMessage<std::runtime_error>(StartsWith(test.error)));
  }
}

TEST(TextFont, ABaseFontOfAnotherSizeIsRefused) {
  EXPECT_THROW(CompileFont(Strip("A B", "........ ........"), Bytes(2048)), std::runtime_error);
}

}  // namespace
}  // namespace tools::text_font
