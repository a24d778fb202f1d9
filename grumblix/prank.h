#pragma once

#include "platform/services/pc.h"

namespace grumblix {

// The prompt prank, from its intro screen to its closing tip.
void RunPrank(pc::Pc& pc);

}  // namespace grumblix
