#pragma once

#include "tools/voice/signal.h"
#include "tools/voice/sound.h"

namespace tools::voice {

// What a sound is to be played on.
struct Medium {
  double rate = 0;
  // From 0 to 1: how far speech is tilted towards the treble, where its consonants are.
  double preEmphasis = 0;
};

// The sum of the sound's layers. A sound that comes out silent fails.
Signal MixSound(const Sound& sound, const Medium& medium);

}  // namespace tools::voice
