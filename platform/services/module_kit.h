// PaxiMod, the module-player kit.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/bytes.h"
#include "platform/base/text.h"
#include "platform/hardware/machine.h"
#include "platform/services/dos_files.h"
#include "platform/services/module_replay.h"

namespace pc {

enum class SoundDevice : std::int16_t {
  Speaker = 0,
  FirstPrinterPort = 1,
  SecondPrinterPort = 2,
  SoundBlaster = 7,
  None = 255,  // The programs' own choice of no music; never passed to the kit.
};

using MixingRate = int;  // Samples a second.

enum class NoVolumeSlide : std::uint16_t { No = 0, Yes = 1 };
enum class RepeatMode : std::uint16_t { ForEver = 4 };
enum class PlayStatus : std::uint16_t { Playing = 0, NoFile = 1, AlreadyPlaying = 2, NoMemory = 4 };
enum class SampleStatus : std::uint16_t { Playing = 0, NoFile = 1, NoMemory = 2 };

// It renders straight into the mixer, so there is no timer to take and no clock to put right.
class ModuleKit final : private SoundSource {
 public:
  static constexpr int FullVolume = 255;

  ModuleKit(Machine& machine, DosFiles& files, Host& host);

  // All four devices are always present.
  static void DetectDevices() {}

  // From 0 to FullVolume, and linear. The channels come in reverse order.
  void SetVolumes(int fourth, int third, int second, int first);

  // These two return at once. A file that cannot be used is named on standard error.
  PlayStatus PlayModule(SoundDevice device, MixingRate rate, NoVolumeSlide noVolumeSlide,
                        RepeatMode repeatMode, const Text& name);
  // Signed 8-bit samples, once, over the running music and regardless of its volumes.
  SampleStatus PlaySampleFile(int period, const Text& name);

  void StopModule();

 private:
  // Brings a source up to the machine's sample rate by drawing lines between its samples.
  struct Upsampler {
    float step = 0;
    float phase = 0;
    float previous = 0;
    float current = 0;

    template <typename Source>
    float Next(Source nextSample);
  };

  void RenderUntil(Ticks now) override;
  float NextClipSample();

  Machine& machine_;
  DosFiles& files_;
  Host& host_;
  Outlet outlet_ = Outlet::Line;
  std::unique_ptr<ModuleReplay> module_;
  Upsampler music_;
  float volume_ = 1;
  float heardVolume_ = 1;  // Follows `volume_` within a few milliseconds, so that no step clicks.
  Bytes clip_;
  std::size_t clipPlace_ = 0;
  Upsampler voice_;
};

}  // namespace pc
