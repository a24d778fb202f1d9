#include "ilvo/runtime/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ilvo {
namespace {

std::span<std::uint8_t> PixelRow(Runtime& rt, Point start, int width) {
  if (start.x < 0 || width < 0 || start.x + width > pc::GraphicsWidth || start.y < 0 ||
      start.y >= pc::GraphicsHeight) {
    throw RuntimeError{IllegalFunctionCall};
  }
  return rt.pc.machine.vga.Pixels().subspan(start.y * pc::GraphicsWidth + start.x, width);
}

void Fill(Runtime& rt, const Rectangle& box, std::uint8_t colour) {
  const int left = std::max(box.left, 0);
  const int width = std::min(box.right + 1, pc::GraphicsWidth) - left;
  if (width <= 0) return;
  for (int y = std::max(box.top, 0); y <= std::min(box.bottom, pc::GraphicsHeight - 1); ++y) {
    std::fill_n(PixelRow(rt, {left, y}, width).begin(), width, colour);
  }
}

void Outline(Runtime& rt, const Rectangle& box, std::uint8_t colour) {
  for (const int y : {box.top, box.bottom}) Fill(rt, {box.left, y, box.right, y}, colour);
  for (const int x : {box.left, box.right}) Fill(rt, {x, box.top, x, box.bottom}, colour);
}

void Line(Runtime& rt, Point from, Point to, std::uint8_t colour) {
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
  const Rectangle box{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                      std::max(from.y, to.y)};
  switch (kind) {
    case LineKind::Line: Line(rt, from, to, colour); break;
    case LineKind::BoxOutline: Outline(rt, box, colour); break;
    case LineKind::FilledBox: Fill(rt, box, colour); break;
  }
}

Image RtCaptureImage(Runtime& rt, const Rectangle& area) {
  Image image{.width = area.right - area.left + 1, .height = area.bottom - area.top + 1};
  for (int y = area.top; y <= area.bottom; ++y) {
    const std::span<std::uint8_t> row = PixelRow(rt, {area.left, y}, image.width);
    image.pixels.insert(image.pixels.end(), row.begin(), row.end());
  }
  return image;
}

void RtDrawImage(Runtime& rt, Point topLeft, const Image& image) {
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(image.pixels.begin() + std::ptrdiff_t{y} * image.width, image.width,
                PixelRow(rt, {topLeft.x, topLeft.y + y}, image.width).begin());
  }
}

}  // namespace ilvo
