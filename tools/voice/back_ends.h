// The two kinds of file that sounds are compiled to.
#pragma once

#include <vector>

#include "tools/support/tool.h"
#include "tools/voice/sound.h"

namespace tools::voice {

// How the module player is asked to play a clip, and how long the program then waits.
struct ClipTiming {
  int period = 0;
  int waitFrames = 0;
};

// Signed 8-bit samples without a header. A sound that outlasts the wait fails.
Bytes CompileClip(const Sound& sound, ClipTiming timing);

// A speech library of one-bit samples for the PC speaker, all about equally loud.
Bytes CompileLibrary(const std::vector<Sound>& sounds);

}  // namespace tools::voice
