#pragma once

#include "platform/services/pc.h"

namespace adventure {

// The text adventure in which every choice leads to a random page, and only Esc leads out.
void RunAdventure(pc::Pc& pc);

}  // namespace adventure
