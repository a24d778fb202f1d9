#pragma once

#include "platform/services/pc.h"

namespace kiemurix {

// The mock worm game, from its sound menus to its farewell.
void RunGame(pc::Pc& pc);

}  // namespace kiemurix
