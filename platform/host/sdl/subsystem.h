#pragma once

#include <SDL.h>

#include "platform/host/terminal.h"

namespace pc {

// Keeps one of SDL's subsystems running, if it can be started.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_{flag} {
    const MutedErrors muted;
    started_ = SDL_InitSubSystem(flag) == 0;
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    if (started_) SDL_QuitSubSystem(flag_);
  }

  bool Started() const { return started_; }

 private:
  Uint32 flag_;
  bool started_ = false;
};

}  // namespace pc
