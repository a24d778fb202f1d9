// Rectangles of the graphics screen. Drawing is clipped to the screen.
#pragma once

#include <cstdint>

#include "platform/base/bytes.h"
#include "platform/services/pc.h"

namespace common {

struct Place {
  int x = 0;
  int y = 0;
};

struct Area {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct Block {
  int width = 0;
  int height = 0;
  pc::Bytes pixels;  // Row by row.
};

// `area` lies on the screen.
Block CaptureBlock(pc::Pc& pc, Area area);

// Opaque, with its top left pixel at `place`.
void DrawBlock(pc::Pc& pc, const Block& block, Place place);

void FillArea(pc::Pc& pc, Area area, std::uint8_t colour);

}  // namespace common
