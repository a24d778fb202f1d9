/*
 * Scales a raster to a fixed size in pixels by area, and redraws only what changed. Draw compares
 * the raster with its copy of the last one and narrows the work to the lines between the first and
 * the last difference. The taps, made anew when the raster's size changes, say which dots each
 * pixel column and row shows. Rows outside the range are not touched, so the caller must keep the
 * pixels from one call to the next.
 */
#include "platform/host/scaler.h"

#include <algorithm>

namespace pc {
namespace {

std::uint32_t Mix(std::uint32_t first, std::uint32_t second, std::uint32_t share) {
  const auto part = [&](std::uint32_t mask) {
    // Red and blue are worked out together, since the gap between them holds the eight extra bits
    // of a product. The weights add up to 256, so nothing overflows 32 bits.
    return ((first & mask) * (256 - share) + (second & mask) * share) >> 8 & mask;
  };
  return part(0xFF00FF) | part(0x00FF00);
}

std::span<const std::uint32_t> Line(const Raster& raster, int line) {
  return std::span{raster.dots}.subspan(line * raster.width, raster.width);
}

bool SameLine(const Raster& raster, int line, const Raster& other, int otherLine) {
  const auto dots = Line(raster, line);
  return std::equal(dots.begin(), dots.end(), Line(other, otherLine).begin());
}

}  // namespace

Rectangle FitScreen(int width, int height) {
  // An area of 1920 by 1080 gives 1440 by 1080 at x = 240. The lower bound of 1 keeps the result
  // from being empty.
  const int fitWidth = std::max(1, std::min(width, height * 4 / 3));
  const int fitHeight = std::max(1, std::min(height, width * 3 / 4));
  return {(width - fitWidth) / 2, (height - fitHeight) / 2, fitWidth, fitHeight};
}

Scaler::Scaler(int width, int height) : width_{width}, height_{height}, nextLine_(width) {}

Rectangle Scaler::Draw(const Raster& raster, std::span<std::uint32_t> pixels, int pitch) {
  int firstLine = 0;
  int lastLine = raster.height - 1;
  if (raster.width == drawn_.width && raster.height == drawn_.height) {
    while (firstLine <= lastLine && SameLine(raster, firstLine, drawn_, firstLine)) ++firstLine;
    while (firstLine <= lastLine && SameLine(raster, lastLine, drawn_, lastLine)) --lastLine;
  } else {
    columns_ = MakeTaps(raster.width, width_);
    rows_ = MakeTaps(raster.height, height_);
  }
  // When no line differs, firstLine is now past lastLine, and the rectangle returned has a height
  // of 0.
  drawn_ = raster;
  return DrawLines(firstLine, lastLine, pixels, pitch);
}

Rectangle Scaler::DrawLines(int firstLine, int lastLine, std::span<std::uint32_t> pixels,
                            int pitch) {
  const Raster& raster = drawn_;
  Rectangle changed{.width = width_};
  int lineAbove = -1;  // The line that the row above shows unmixed, if it does.
  for (int y = 0; y < height_; ++y) {
    const Tap tap = rows_[y];
    const int lowerLine = tap.dot + (tap.share > 0 ? 1 : 0);
    if (lowerLine < firstLine || tap.dot > lastLine) continue;
    if (changed.height++ == 0) changed.y = y;

    const std::span<std::uint32_t> row = pixels.subspan(y * pitch, width_);
    // Enlarging makes many equal rows, and copying the finished row above is cheaper than scaling
    // the line again.
    if (lineAbove >= 0 && SameLine(raster, tap.dot, raster, lineAbove)) {
      std::copy_n(&pixels[(y - 1) * pitch], width_, row.begin());
    } else {
      ScaleLine(raster, tap.dot, row);
    }
    lineAbove = tap.dot;
    if (!SameLine(raster, tap.dot, raster, lowerLine)) {
      ScaleLine(raster, lowerLine, nextLine_);
      for (int x = 0; x < width_; ++x) row[x] = Mix(row[x], nextLine_[x], tap.share);
      // The row now holds a mixture, so the next one must not copy it.
      lineAbove = -1;
    }
  }
  return changed;
}

std::vector<Scaler::Tap> Scaler::MakeTaps(int dots, int pixels) {
  std::vector<Tap> taps;
  for (int pixel = 0; pixel < pixels; ++pixel) {
    // In units of which a pixel has `dots` and a dot has `pixels`.
    const int dot = pixel * dots / pixels;
    // With 2 dots on 3 pixels, pixel 1 covers units 2 to 4 and dot 0 ends at 3, so the overhang is
    // 1 and the share 128. The last dot never has an overhang.
    const int overhang = std::max(0, (pixel + 1) * dots - (dot + 1) * pixels);
    taps.push_back({dot, static_cast<std::uint32_t>(overhang * 256 / dots)});
  }
  return taps;
}

void Scaler::ScaleLine(const Raster& raster, int line, std::span<std::uint32_t> pixels) const {
  const auto dots = Line(raster, line);
  for (int x = 0; x < width_; ++x) {
    const auto [dot, share] = columns_[x];
    // A share of 0 must not read the next dot, which does not exist after the last one.
    pixels[x] = share == 0 ? dots[dot] : Mix(dots[dot], dots[dot + 1], share);
  }
}

}  // namespace pc
