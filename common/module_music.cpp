/*
 * Asks for a sound device and a mixing rate by numbered menus, then starts the module. A digit
 * becomes an index into a table, so each table has to keep the order of its menu text. The chosen
 * device is stored before the module is started, and it stays set even if the start fails.
 */
#include "common/module_music.h"

#include <array>

namespace common {
namespace {

using namespace std::chrono_literals;
using pc::SoundDevice;

// Key 1 picks entry 0, so no music, entry 3, is key 4.
constexpr std::array Devices{SoundDevice::SoundBlaster, SoundDevice::FirstPrinterPort,
                             SoundDevice::SecondPrinterPort, SoundDevice::None,
                             SoundDevice::Speaker};

struct RateOption {
  pc::Text text;
  pc::MixingRate rate = 0;
};

constexpr std::array Rates{
    RateOption{"1. 8000  Hz", 8000},   RateOption{"2. 10000 Hz", 10'000},
    RateOption{"3. 12000 Hz", 12'000}, RateOption{"4. 14000 Hz", 14'000},
    RateOption{"5. 18000 Hz", 18'000}, RateOption{"6. 22000 Hz", 22'000},
};

constexpr pc::MixingRate UnaskedRate = 10'000;

}  // namespace

void ModuleMusic::SetupSound(const SoundTexts& texts) {
  pc::ModuleKit::DetectDevices();
  ShowMenu(texts.deviceMenu);
  device_ = Devices[ReadOption(Devices.size())];
  if (device_ == SoundDevice::None) return;
  // An empty heading stands for a program that does not offer the choice, and then the second menu
  // is not shown.
  const pc::MixingRate rate = texts.rateHeading.empty() ? UnaskedRate : AskRate(texts.rateHeading);

  SetVolume(pc::ModuleKit::FullVolume);
  switch (pc_.kit.PlayModule(device_, rate, pc::NoVolumeSlide::No, pc::RepeatMode::ForEver,
                             texts.moduleFile)) {
    case pc::PlayStatus::Playing: break;
    case pc::PlayStatus::NoFile: pc_.console.WriteLine(texts.noFile); break;
    case pc::PlayStatus::AlreadyPlaying: pc_.console.WriteLine(texts.alreadyPlaying); break;
    case pc::PlayStatus::NoMemory: pc_.console.WriteLine(texts.noMemory); break;
  }
}

void ModuleMusic::FadeOut() {
  // The current volume is not kept here, so the fade always begins at full volume, and a caller
  // that has lowered the music hears it jump first.
  for (int volume = pc::ModuleKit::FullVolume; volume >= 0; --volume) {
    SetVolume(volume);
    pc_.console.Delay(2ms);
  }
}

pc::MixingRate ModuleMusic::AskRate(std::span<const pc::Text> heading) {
  ShowMenu(heading);
  for (const RateOption& option : Rates) pc_.console.WriteLine(option.text);
  return Rates[ReadOption(Rates.size())].rate;
}

void ModuleMusic::ShowMenu(std::span<const pc::Text> lines) {
  pc_.console.ClearScreen();
  for (const pc::Text& line : lines) pc_.console.WriteLine(line);
}

std::size_t ModuleMusic::ReadOption(std::size_t count) {
  for (;;) {
    // A key below '1' gives a negative difference, which the cast turns into a huge number, so the
    // one comparison rejects keys on both sides. With a count of 6, '6' gives 5 and is taken,
    // while '7' gives 6 and the loop reads on.
    const auto option = static_cast<std::size_t>(pc_.console.ReadKey() - '1');
    if (option < count) return option;
  }
}

}  // namespace common
