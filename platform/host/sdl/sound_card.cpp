/*
 * Plays sound through SDL's queue, passing each block through the drift control first. Without an
 * open device, blocks are silently discarded.
 */
#include "platform/host/sdl/sound_card.h"

namespace pc {

SoundCard::SoundCard() {
  if (!audio_.Started()) return;
  const SDL_AudioSpec wanted{
      .freq = SampleRate, .format = AUDIO_S16SYS, .channels = 1, .samples = SampleRate / 100};
  const MutedErrors muted;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  // SDL opens devices paused, so playing has to be started.
  if (IsOpen()) SDL_PauseAudioDevice(device_, 0);
}

SoundCard::~SoundCard() {
  if (IsOpen()) SDL_CloseAudioDevice(device_);
}

void SoundCard::Queue(std::span<const std::int16_t> samples) {
  if (!IsOpen()) return;
  // SDL counts bytes, but the drift control counts samples.
  const auto queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / sizeof(std::int16_t));
  const std::span<const std::int16_t> adjusted = driftControl_.Adjust(samples, queued);
  SDL_QueueAudio(device_, adjusted.data(), static_cast<Uint32>(adjusted.size_bytes()));
}

}  // namespace pc
