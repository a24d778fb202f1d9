#pragma once

#include "tools/voice/signal.h"
#include "tools/voice/sound.h"

namespace tools::voice {

// What a sound is to be played on.
struct Medium {
  double rate = 0;
  double bandwidth = 0;  // The highest frequency that is heard: half the rate at most.
};

// The sum of the sound's layers. A sound that comes out silent fails.
Signal MixSound(const Sound& sound, const Medium& medium);

}  // namespace tools::voice
