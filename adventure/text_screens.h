// The adventure's own font and the two whole screens that are built into it.
#pragma once

#include "platform/services/pc.h"

namespace adventure {

// Needed again after every change of video mode.
void LoadFont(pc::Pc& pc);

// Blacks the screen out once a key is pressed, and leaves that key unread.
void ShowTitleScreen(pc::Pc& pc);

void DrawFrame(pc::Pc& pc);

}  // namespace adventure
