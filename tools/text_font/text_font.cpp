/*
 * Draws the glyphs of a source over a copy of a base font. CompileFont takes the source strip by
 * strip: the heading gives the codes through ReadCode, and each row below gives one byte for each
 * code through ReadDots. Codes and words are matched by position, so their counts must agree.
 */
#include "tools/text_font/text_font.h"

#include <bitset>
#include <charconv>
#include <stdexcept>
#include <string>

#include "platform/host/frame.h"
#include "tools/support/paragraphs.h"

namespace tools::text_font {
namespace {

constexpr int GlyphCount = 256;
constexpr int GlyphWidth = 8;

// A single character stands for itself, so "7" is the digit and "7h" is code 7. A code above FFh
// does not fit the byte and fails.
std::uint8_t ReadCode(const SourceLine& line, const std::string& name) {
  const std::string codes = line.Codes(name);
  if (codes.size() == 1) return static_cast<std::uint8_t>(codes.front());

  std::uint8_t code = 0;
  const auto [rest, error] = std::from_chars(name.data(), name.data() + name.size(), code, 16);
  if (error != std::errc{} || std::string_view{rest} != "h") {
    line.Fail("'" + name + "' is neither a character nor a code");
  }
  return code;
}

// The leftmost dot becomes the highest bit, so "....##.." gives 0x0C.
std::uint8_t ReadDots(const SourceLine& line, const std::string& word) {
  if (word.size() != GlyphWidth || word.find_first_not_of(".#") != std::string::npos) {
    line.Fail("'" + word + "' is not eight dots");
  }
  const std::bitset<GlyphWidth> dots{word, 0, GlyphWidth, '.', '#'};
  return static_cast<std::uint8_t>(dots.to_ulong());
}

}  // namespace

Bytes CompileFont(const Source& source, ByteView baseFont) {
  if (baseFont.size() != GlyphCount * pc::GlyphHeight) {
    throw std::runtime_error{"the base font is not 256 glyphs of 16 bytes"};
  }
  Bytes font{baseFont.begin(), baseFont.end()};
  // Kept across the strips, so a glyph drawn again in a later strip also fails.
  std::bitset<GlyphCount> drawn;
  for (const Source& strip : Paragraphs(source)) {
    const SourceLine& heading = strip.front();
    ExpectCount(heading, "rows", strip.size() - 1, pc::GlyphHeight);

    Bytes codes;
    for (const std::string& name : heading.Words()) {
      const std::uint8_t code = ReadCode(heading, name);
      if (drawn[code]) heading.Fail("'" + name + "' is drawn twice");
      drawn.set(code);
      codes.push_back(code);
    }
    for (int row = 0; row < pc::GlyphHeight; ++row) {
      const SourceLine& line = strip[row + 1];
      const std::vector<std::string> words = line.Words();
      ExpectCount(line, "glyphs", words.size(), codes.size());
      for (std::size_t i = 0; i < codes.size(); ++i) {
        // Row 2 of "A", code 65, lands at 65 * 16 + 2 = 1042.
        font[codes[i] * pc::GlyphHeight + row] = ReadDots(line, words[i]);
      }
    }
  }
  return font;
}

}  // namespace tools::text_font
