#pragma once

#include "platform/services/console.h"

namespace obituary {

// Stays until a key. It takes only one code, so an arrow key goes on to move the highlight.
void ShowHelpScreen(pc::Console& console);

}  // namespace obituary
