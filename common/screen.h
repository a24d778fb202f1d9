// Small routines that sit directly on the video card and the keyboard buffer.
#pragma once

#include "platform/services/pc.h"

namespace common {

// Levels run from 0 to 63.
void SetDacEntry(pc::Pc& pc, int index, int red, int green, int blue);

// Returns at the end of a retrace, so that N calls last N frames.
void WaitRetrace(pc::Pc& pc);
void WaitRetraces(pc::Pc& pc, int frames);

// Returns at once while a retrace is in progress.
void WaitRetraceStart(pc::Pc& pc);

// The key stays unread.
void WaitForKey(pc::Pc& pc);

// The scan code that the console keeps back after the first half of an extended key survives.
void FlushKeyboard(pc::Pc& pc);

void CursorOff(pc::Pc& pc);
void CursorOn(pc::Pc& pc);

}  // namespace common
