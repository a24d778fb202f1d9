#pragma once

#include "platform/services/bare_pc.h"

namespace vompa {

// The whole timeline: 47 seconds that no key can shorten.
void RunIntro(pc::BarePc& pc);

}  // namespace vompa
