/*
 * Feeds 16-bit samples to an SDL audio device; the subsystem is the first member, so it starts
 * before the other members and quits after they are gone.
 */
#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>

#include "platform/host/drift_control.h"
#include "platform/host/sdl/subsystem.h"

namespace pc {

class SoundCard {
 public:
  SoundCard();
  SoundCard(const SoundCard&) = delete;
  SoundCard& operator=(const SoundCard&) = delete;
  ~SoundCard();

  bool IsOpen() const { return device_ != 0; }
  void Queue(std::span<const std::int16_t> samples);

 private:
  Subsystem audio_{SDL_INIT_AUDIO};
  SDL_AudioDeviceID device_ = 0;
  DriftControl driftControl_;
};

}  // namespace pc
