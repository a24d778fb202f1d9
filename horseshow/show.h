#pragma once

#include "platform/services/pc.h"

namespace horseshow {

// A warning, a wooden horse that rolls across the screen, and a closing question.
void RunShow(pc::Pc& pc);

}  // namespace horseshow
