/*
 * Copies, draws and fills rectangles of the graphics screen. All three go through one walker,
 * which clips the rectangle and hands each visible row to a lambda. With the row comes its offset
 * in the unclipped rectangle, so a block that is partly off the screen still shows the right
 * pixels.
 */
#include "common/blocks.h"

#include <algorithm>

namespace common {
namespace {

// Calls `visit` with the visible part of each row of `area`, and with where that part begins among
// the area's own pixels.
template <typename Visit>
void VisitRows(pc::Pc& pc, Area area, Visit visit) {
  // An area at left -5 with width 20 is visible from column 0 up to, but not including, 15, and
  // its first visible pixel is number 0 - (-5) = 5 of the row.
  const int left = std::max(area.left, 0);
  const int right = std::min(area.left + area.width, pc::GraphicsWidth);
  const int bottom = std::min(area.top + area.height, pc::GraphicsHeight);
  // An area wholly off to one side would make right - left negative, which as an unsigned length
  // is huge. Rows need no such test, as the loop then does not run.
  if (left >= right) return;
  const std::span<std::uint8_t> screen = pc.machine.vga.Pixels();
  for (int y = std::max(area.top, 0); y < bottom; ++y) {
    visit(screen.subspan(y * pc::GraphicsWidth + left, right - left),
          (y - area.top) * area.width + left - area.left);
  }
}

}  // namespace

Block CaptureBlock(pc::Pc& pc, Area area) {
  Block block{area.width, area.height, pc::Bytes(area.width * area.height)};
  VisitRows(pc, area, [&](std::span<std::uint8_t> row, int first) {
    std::copy(row.begin(), row.end(), block.pixels.begin() + first);
  });
  return block;
}

void DrawBlock(pc::Pc& pc, const Block& block, Place place) {
  VisitRows(pc, {place.x, place.y, block.width, block.height},
            [&](std::span<std::uint8_t> row, int first) {
              std::copy_n(block.pixels.begin() + first, row.size(), row.begin());
            });
}

void FillArea(pc::Pc& pc, Area area, std::uint8_t colour) {
  VisitRows(pc, area, [&](std::span<std::uint8_t> row, int /*first*/) {
    std::fill(row.begin(), row.end(), colour);
  });
}

}  // namespace common
