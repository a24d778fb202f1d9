#pragma once

#include "platform/services/pc.h"

namespace ilvo {

// The dodge game, from its main menu to its farewell or its error report.
void RunProgram(pc::Pc& pc);

}  // namespace ilvo
