/*
 * Draws lines, boxes and images on the graphics screen by way of the common block routines. Shapes
 * all end in Fill, which turns inclusive edges into a position and a size. Images take a stricter
 * path: they are checked first, and one that crosses an edge raises an error instead of being
 * clipped.
 */
#include "ilvo/runtime/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ilvo {
namespace {

// Both edges count, hence the + 1: columns 210 to 250 are 41 pixels wide.
common::Area ToArea(const Rectangle& box) {
  return {box.left, box.top, box.right - box.left + 1, box.bottom - box.top + 1};
}

void CheckOnScreen(const common::Area& area) {
  // The smallest of the four values also exposes a box whose right or bottom edge lies well before
  // its opposite, since its width or height is then negative.
  if (std::min({area.left, area.top, area.width, area.height}) < 0 ||
      area.left + area.width > pc::GraphicsWidth || area.top + area.height > pc::GraphicsHeight) {
    throw RuntimeError{IllegalFunctionCall};
  }
}

void Fill(Runtime& rt, const Rectangle& box, std::uint8_t colour) {
  common::FillArea(rt.pc, ToArea(box), colour);
}

void Outline(Runtime& rt, const Rectangle& box, std::uint8_t colour) {
  for (const int y : {box.top, box.bottom}) Fill(rt, {box.left, y, box.right, y}, colour);
  for (const int x : {box.left, box.right}) Fill(rt, {x, box.top, x, box.bottom}, colour);
}

// Takes one step per pixel along the longer axis, so the line has no gaps. From (0, 0) to (4, 2)
// there are 4 steps, and halves round away from zero, which gives (0, 0), (1, 1), (2, 1), (3, 2)
// and (4, 2).
void Line(Runtime& rt, Point from, Point to, std::uint8_t colour) {
  // At least one step, or a line from a point to itself would divide by zero.
  const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
  for (int step = 0; step <= steps; ++step) {
    const double part = static_cast<double>(step) / steps;
    const auto x = static_cast<int>(std::lround(std::lerp(from.x, to.x, part)));
    const auto y = static_cast<int>(std::lround(std::lerp(from.y, to.y, part)));
    Fill(rt, {x, y, x, y}, colour);
  }
}

}  // namespace

void RtDrawLine(Runtime& rt, Point from, Point to, std::uint8_t colour, LineKind kind) {
  // Puts the corners in order for the two box kinds. A plain line keeps its own end points,
  // because sorting them would lose its slope.
  const Rectangle box{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                      std::max(from.y, to.y)};
  switch (kind) {
    case LineKind::Line: Line(rt, from, to, colour); break;
    case LineKind::BoxOutline: Outline(rt, box, colour); break;
    case LineKind::FilledBox: Fill(rt, box, colour); break;
  }
}

Image RtCaptureImage(Runtime& rt, const Rectangle& area) {
  CheckOnScreen(ToArea(area));
  return common::CaptureBlock(rt.pc, ToArea(area));
}

void RtDrawImage(Runtime& rt, Point topLeft, const Image& image) {
  CheckOnScreen({topLeft.x, topLeft.y, image.width, image.height});
  common::DrawBlock(rt.pc, image, topLeft);
}

}  // namespace ilvo
