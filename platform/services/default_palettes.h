// What the BIOS loads into the DAC when it sets a video mode.
#pragma once

#include "platform/host/frame.h"

namespace pc {

// The 64 colours of two bits for each primary. The other entries are black.
Palette DefaultTextPalette();

// The 16 text colours, 16 greys, and nine colour wheels of 24 hues.
Palette DefaultGraphicsPalette();

}  // namespace pc
