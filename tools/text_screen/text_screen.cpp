/*
 * Merges three maps of a screen, its characters and two sets of colours, into pairs of character
 * and attribute bytes. CompileScreen checks the shape of the maps first, then reads the same row
 * from each and joins them cell by cell. A misfit in a cell is reported with its line and column.
 */
#include "tools/text_screen/text_screen.h"

#include <string>
#include <string_view>

#include "platform/host/frame.h"
#include "tools/support/paragraphs.h"

namespace tools::text_screen {
namespace {

// The order is that of the maps in the source, and the last name counts them.
enum Map { Characters, Foregrounds, Backgrounds, MapCount };

constexpr std::string_view ForegroundDigits = "0123456789ABCDEF";
// A digit's position is its colour. Backgrounds stop at 7, which leaves the top bit of the
// attribute clear.
constexpr std::string_view BackgroundDigits = ForegroundDigits.substr(0, 8);
constexpr std::string_view FadedDigits = "12";

[[noreturn]] void FailAt(const SourceLine& line, int column, const std::string& message) {
  line.Fail("column " + std::to_string(column + 1) + ": " + message);
}

// The bars keep blanks at the end of a row visible. They are counted off after conversion, when a
// character is one byte and so one cell.
std::string ReadCells(const SourceLine& line) {
  const std::string codes = line.Codes(line.text);
  if (codes.size() < 2 || !codes.starts_with('|') || !codes.ends_with('|')) {
    line.Fail("a row stands between two '|'");
  }
  ExpectCount(line, "cells", codes.size() - 2, pc::TextColumns);
  return codes.substr(1, pc::TextColumns);
}

// A blank means colour 0, and "B" gives 11. A digit outside the set fails before the test for the
// fade colours, which applies to both colour maps.
Bytes ReadColours(const SourceLine& line, std::string_view digits) {
  const std::string cells = ReadCells(line);
  Bytes colours;
  for (int column = 0; column < pc::TextColumns; ++column) {
    const char digit = cells[column] == ' ' ? '0' : cells[column];
    const std::size_t colour = digits.find(digit);
    if (colour == std::string_view::npos) {
      FailAt(line, column, "the colour is not one of " + std::string{digits});
    }
    if (FadedDigits.find(digit) != std::string_view::npos) {
      FailAt(line, column, "colours 1 and 2 are kept for the fades");
    }
    colours.push_back(static_cast<std::uint8_t>(colour));
  }
  return colours;
}

}  // namespace

Bytes CompileScreen(const Source& source) {
  const std::vector<Source> maps = Paragraphs(source);
  // These checks make the row and map indexes below valid.
  for (const Source& map : maps) ExpectCount(map.front(), "rows", map.size(), pc::TextRows);
  ExpectCount(source.back(), "maps", maps.size(), MapCount);

  Bytes image;
  for (int row = 0; row < pc::TextRows; ++row) {
    const std::string characters = ReadCells(maps[Characters][row]);
    const Bytes foregrounds = ReadColours(maps[Foregrounds][row], ForegroundDigits);
    const Bytes backgrounds = ReadColours(maps[Backgrounds][row], BackgroundDigits);
    for (int column = 0; column < pc::TextColumns; ++column) {
      // A blank may have equal colours, since it shows only its background.
      if (characters[column] != ' ' && foregrounds[column] == backgrounds[column]) {
        FailAt(maps[Characters][row], column, "the character has the colour of its background");
      }
      image.push_back(static_cast<std::uint8_t>(characters[column]));
      // The background takes the high four bits: foreground 15 on background 4 gives 0x4F.
      image.push_back(static_cast<std::uint8_t>(backgrounds[column] << 4 | foregrounds[column]));
    }
  }
  return image;
}

}  // namespace tools::text_screen
