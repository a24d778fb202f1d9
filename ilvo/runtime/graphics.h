// Drawing on the screen of 320 × 200 pixels.
#pragma once

#include <cstdint>

#include "common/blocks.h"
#include "ilvo/runtime/runtime.h"

namespace ilvo {

using Point = common::Place;
using Image = common::Block;

// All four edges belong to it.
struct Rectangle {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

enum class LineKind { Line, BoxOutline, FilledBox };

// Clipped to the screen. For a box the two points are opposite corners.
void RtDrawLine(Runtime& rt, Point from, Point to, std::uint8_t colour, LineKind kind);

// Images are opaque, and must lie wholly on the screen.
Image RtCaptureImage(Runtime& rt, const Rectangle& area);
void RtDrawImage(Runtime& rt, Point topLeft, const Image& image);

}  // namespace ilvo
