#pragma once

#include <cstdint>

#include "platform/services/bare_pc.h"

namespace vompa {

// Levels run from 0 to 63.
void SetDacEntry(pc::BarePc& pc, int index, int red, int green, int blue);

// Returns as a retrace begins, and never twice in the same one.
void WaitNextRetrace(pc::BarePc& pc);

// Returns when the tick count has advanced by more than `ticks`.
void WaitTicks(pc::BarePc& pc, std::uint32_t ticks);

// The outline that lies `ring` pixels in from the edges of the screen.
void DrawRing(pc::BarePc& pc, int ring, std::uint8_t colour);

// Clears the screen and brings back the default palette. From then on each byte of video memory
// shows as a block 4 pixels wide and 7 scan lines high.
void EnterBlockMode(pc::BarePc& pc);

void ClearVideoMemory(pc::BarePc& pc, int size);

void PutCharTopRow(pc::BarePc& pc, char character, int column);

}  // namespace vompa
