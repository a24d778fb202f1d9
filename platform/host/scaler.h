#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/host/frame.h"

namespace pc {

struct Rectangle {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Rectangle&) const = default;
};

// The largest 4:3 rectangle, centred in an area of this size.
Rectangle FitScreen(int width, int height);

// Enlarges rasters by any factor, sharply and evenly: a pixel inside a dot has the dot's colour,
// and only a pixel that two dots share is a mixture, by their areas.
class Scaler {
 public:
  Scaler(int width, int height);

  // Redraws the rows that differ from the last raster drawn, and returns them.
  // `pitch` is the distance between two rows of `pixels`.
  Rectangle Draw(const Raster& raster, std::span<std::uint32_t> pixels, int pitch);

 private:
  // A pixel is its dot, mixed with `share` 256ths of the next one.
  struct Tap {
    int dot = 0;
    std::uint32_t share = 0;
  };

  static std::vector<Tap> MakeTaps(int dots, int pixels);
  Rectangle DrawLines(int firstLine, int lastLine, std::span<std::uint32_t> pixels, int pitch);
  void ScaleLine(const Raster& raster, int line, std::span<std::uint32_t> pixels) const;

  int width_;
  int height_;
  Raster drawn_;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  std::vector<std::uint32_t> nextLine_;
};

}  // namespace pc
