// The one screen that is meant for the joker and not for the victim.
#pragma once

#include <chrono>

#include "platform/services/pc.h"

namespace grumblix {

void DrawIntroScreen(pc::Console& console);

// Takes one key at the menu's question. Keys before it and after it are thrown away.
std::chrono::seconds AskIdleWait(pc::Pc& pc);

void EmptyKeyboard(pc::Dos& dos);

}  // namespace grumblix
