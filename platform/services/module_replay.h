#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/base/bytes.h"

namespace pc {

// One module, played for ever by libxmp.
class ModuleReplay {
 public:
  static constexpr int Channels = 4;

  // Gives nothing unless `file` is a 4-channel, 31-instrument module with all its patterns.
  static std::unique_ptr<ModuleReplay> Load(Bytes file, int mixingRate, bool volumeSlides);

  ModuleReplay();
  ModuleReplay(const ModuleReplay&) = delete;
  ModuleReplay& operator=(const ModuleReplay&) = delete;
  ~ModuleReplay();

  void SetChannelVolume(int channel, int percent);

  // At the mixing rate, from -1 to 1.
  float NextSample();

 private:
  char* context_;
  std::span<const std::int16_t> unplayed_;  // The rest of the replay tick, in libxmp's buffer.
};

}  // namespace pc
