/*
 * Turns a frame of video memory into a raster of RGB dots, 400 lines high. The palette is
 * converted once for each raster, and then text is drawn cell by cell through the font, while
 * graphics are copied line by line through the palette. Both ways overwrite every dot, so a raster
 * can be reused without clearing. Rows of text can also be had as UTF-8.
 */
#include "platform/host/frame.h"

#include <algorithm>

#include "platform/base/code_page.h"

namespace pc {
namespace {

constexpr int CellWidth = 9;
constexpr int FirstCursorLine = 13;
constexpr int LastCursorLine = 14;
constexpr std::uint8_t PointerMask = 0x77;

using Colours = std::array<std::uint32_t, 256>;

Colours ToColours(const Palette& palette) {
  Colours colours{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // Three bytes in turn shift in red, green and blue. Repeating the top two bits at the bottom
    // spreads 0 to 63 over the whole of 0 to 255: 63 becomes 252 | 3 = 255.
    colours[i / 3] = colours[i / 3] << 8 | palette[i] << 2 | palette[i] >> 4;
  }
  return colours;
}

// The nine dots of one line of a cell. Box characters repeat the eighth, so that their lines join.
unsigned CellLine(const Font& font, std::uint8_t code, int line) {
  const unsigned dots = font[code * GlyphHeight + line];
  const bool joins = code >= 0xC0 && code <= 0xDF;
  return dots << 1 | (joins ? dots & 1 : 0);
}

void DrawCell(const Frame& frame, const Colours& colours, int cell, Raster& raster) {
  const std::uint8_t code = frame.memory[2 * cell];
  // The mask swaps nothing but flips the colour bits and leaves both intensity bits alone, so 0x07
  // becomes 0x70. An empty pointerCell equals no cell.
  const int attribute = frame.memory[2 * cell + 1] ^ (cell == frame.pointerCell ? PointerMask : 0);
  const std::uint32_t ink = colours[TextColourEntries[attribute & 15]];
  const std::uint32_t paper = colours[TextColourEntries[attribute >> 4]];
  const int left = cell % frame.layout.columns * CellWidth;
  const int top = cell / frame.layout.columns * GlyphHeight;

  for (int line = 0; line < GlyphHeight; ++line) {
    const bool cursor =
        cell == frame.cursorCell && line >= FirstCursorLine && line <= LastCursorLine;
    const unsigned dots = cursor ? ~0U : CellLine(frame.font, code, line);
    std::uint32_t* out = &raster.dots[(top + line) * raster.width + left];
    for (int x = 0; x < CellWidth; ++x)
      out[x] = (dots >> (CellWidth - 1 - x) & 1) != 0 ? ink : paper;
  }
}

void DrawGraphics(const Frame& frame, const Colours& colours, Raster& raster) {
  const int columns = frame.layout.columns;
  for (int line = 0; line < ScanLines; ++line) {
    const auto row = frame.memory.begin() + line / frame.layout.rowHeight * columns;
    std::transform(row, row + columns, raster.dots.begin() + line * columns,
                   [&](std::uint8_t entry) { return colours[entry]; });
  }
}

}  // namespace

void Rasterise(const Frame& frame, Raster& raster) {
  const bool text = frame.layout.kind == Frame::Kind::Text;
  raster.width = frame.layout.columns * (text ? CellWidth : 1);
  raster.height = ScanLines;
  raster.dots.resize(raster.width * raster.height);

  const Colours colours = ToColours(frame.palette);
  if (text) {
    for (int cell = 0; cell < frame.layout.columns * TextRows; ++cell) {
      DrawCell(frame, colours, cell, raster);
    }
  } else {
    DrawGraphics(frame, colours, raster);
  }
}

std::string RowText(std::span<const std::uint8_t> cells, int columns, int row) {
  std::string codes;
  for (int cell = row * columns; cell < (row + 1) * columns; ++cell) {
    // A control code would command a terminal instead of showing.
    codes += static_cast<char>(std::max<int>(cells[2 * cell], ' '));
  }
  // In a blank row nothing is found, and npos + 1 wraps to 0, which gives an empty string.
  return ToUtf8(codes.substr(0, codes.find_last_not_of(' ') + 1));
}

}  // namespace pc
