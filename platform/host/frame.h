// What the monitor shows, as the video card holds it and as dots.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pc {

inline constexpr int TextColumns = 80;
inline constexpr int TextRows = 25;
inline constexpr int GlyphHeight = 16;
inline constexpr int GraphicsWidth = 320;
inline constexpr int GraphicsHeight = 200;
inline constexpr int GraphicsSize = GraphicsWidth * GraphicsHeight;
inline constexpr int BlockColumns = 80;
inline constexpr int ScanLines = 400;

// Red, green and blue from 0 to 63, for 256 entries.
using Palette = std::array<std::uint8_t, 768>;

// 256 glyphs of 16 rows, bit 7 leftmost.
using Font = std::array<std::uint8_t, 4096>;

// The palette entries behind the 16 text colours.
inline constexpr std::array<std::uint8_t, 16> TextColourEntries{0,  1,  2,  3,  4,  5,  20, 7,
                                                                56, 57, 58, 59, 60, 61, 62, 63};

struct Frame {
  enum class Kind { Text, Graphics };

  struct Layout {
    Kind kind = Kind::Text;
    int columns = TextColumns;    // Cells, pixels or blocks in a row.
    int rowHeight = GlyphHeight;  // In scan lines.

    int Rows() const { return (ScanLines + rowHeight - 1) / rowHeight; }
    bool operator==(const Layout&) const = default;
  };

  Layout layout;
  std::vector<std::uint8_t> memory;  // A character and an attribute, or a palette entry, for each.
  Palette palette{};
  Font font{};
  std::optional<int> cursorCell;  // Nothing while the cursor is hidden or between two blinks.
  std::optional<int> pointerCell;
};

// Dots of the form 0xRRGGBB. They are not square: every raster fills a 4:3 screen.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> dots;
};

void Rasterise(const Frame& frame, Raster& raster);

// One row of a text screen, counted from 0, in UTF-8 and without the blanks at its end.
std::string RowText(std::span<const std::uint8_t> cells, int columns, int row);

}  // namespace pc
