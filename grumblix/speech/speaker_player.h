#pragma once

#include "platform/hardware/machine.h"

namespace grumblix {

// Plays one-bit samples through the PC speaker.
class SpeakerPlayer {
 public:
  explicit SpeakerPlayer(pc::Machine& machine) : machine_{machine} {}

  // With key-stop, any key ends the sample and is swallowed. Without it, as at first, keys wait.
  void SpkEnableKeyStop() { keyStopEnabled_ = true; }
  void SpkDisableKeyStop() { keyStopEnabled_ = false; }

  // Plays Param::SampleLength bytes of Param::SampleSegment, and returns when they have been heard.
  void SpkPlay();

  // Param::Result becomes 1 if a key ended the last sample that had key-stop, and else 0.
  void SpkStoppedByKey();

 private:
  pc::Machine& machine_;
  bool keyStopEnabled_ = false;
  bool stoppedByKey_ = false;
};

}  // namespace grumblix
