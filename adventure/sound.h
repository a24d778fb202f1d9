#pragma once

#include "common/module_music.h"
#include "platform/services/pc.h"

namespace adventure {

// The music and the voice clips.
class Sound {
 public:
  explicit Sound(pc::Pc& pc) : pc_{pc} {}

  void SetupSound();

  // Fades the music down to a whisper, never to silence, or back up.
  void ToggleMusic();

  // A random one, over lowered music. The wait is the clip's own, even if its file is missing.
  void PlayVoiceClip();

  void FadeOutAndStop();

 private:
  pc::Pc& pc_;
  common::ModuleMusic music_{pc_};
  bool musicMuted_ = false;
};

}  // namespace adventure
