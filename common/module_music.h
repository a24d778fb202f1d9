// The sound menus and the closing fade of the three programs that play a module.
#pragma once

#include <span>

#include "platform/base/text.h"
#include "platform/services/pc.h"

namespace common {

// A program's own wording.
struct SoundTexts {
  // The whole screen. Its options 1 to 5 are the Sound Blaster, the two printer ports, no music and
  // the speaker.
  std::span<const pc::Text> deviceMenu;
  // What stands above the list of rates. Without it no rate is asked, and 10,000 Hz is taken.
  std::span<const pc::Text> rateHeading;

  pc::Text moduleFile;
  pc::Text noFile;
  pc::Text alreadyPlaying;
  pc::Text noMemory;
};

// The music does not outlive this object, however the program ends.
class ModuleMusic {
 public:
  explicit ModuleMusic(pc::Pc& pc) : pc_{pc} {}
  ModuleMusic(const ModuleMusic&) = delete;
  ModuleMusic& operator=(const ModuleMusic&) = delete;
  ~ModuleMusic() { pc_.kit.StopModule(); }

  // Asks for the device and the rate, and starts the module unless no music was chosen.
  void SetupSound(const SoundTexts& texts);
  pc::SoundDevice Device() const { return device_; }

  // Of all four channels.
  void SetVolume(int volume) { pc_.kit.SetVolumes(volume, volume, volume, volume); }

  // Takes half a second, with or without music.
  void FadeOut();

 private:
  pc::MixingRate AskRate(std::span<const pc::Text> heading);
  void ShowMenu(std::span<const pc::Text> lines);
  std::size_t ReadOption(std::size_t count);

  pc::Pc& pc_;
  pc::SoundDevice device_ = pc::SoundDevice::None;
};

}  // namespace common
