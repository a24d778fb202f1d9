#pragma once

#include "platform/services/pc.h"

namespace kiemurix {

// One game, from its screen to its final score. It asks for keys, but reads none and moves nothing.
void PlayGame(pc::Pc& pc, pc::SoundDevice device);

}  // namespace kiemurix
