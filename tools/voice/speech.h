#pragma once

#include "tools/voice/signal.h"
#include "tools/voice/sound.h"

namespace tools::voice {

// The layer's text as espeak-ng speaks it, without the silence before and after.
Signal Speak(const Layer& layer);

}  // namespace tools::voice
