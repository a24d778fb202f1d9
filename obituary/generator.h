#pragma once

#include "platform/services/pc.h"

namespace obituary {

// The death-notice generator, from its first notice to its farewell.
void RunGenerator(pc::Pc& pc);

}  // namespace obituary
