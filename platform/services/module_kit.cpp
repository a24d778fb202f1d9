/*
 * Mixes a module, and at most one clip over it, into the samples that the mixer is due. Before a
 * call changes anything that can be heard, it renders up to the present, so that the change
 * applies from now on and not to time already past. Without a module nothing is added, so a clip
 * depends on the music to be heard at all.
 */
#include "platform/services/module_kit.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

namespace pc {
namespace {

constexpr std::size_t LargestModule = std::size_t{5} * 1024 * 1024;  // More than the format holds.
constexpr std::size_t LongestClip = 65'535;
constexpr float ClipClock = 3'579'546;

constexpr float MusicGain = 1.0F;
constexpr float ClipGain = 0.5F;
// A swing from 0 to 1 thus takes SampleRate / 200 samples, or 5 milliseconds.
constexpr float VolumeSlew = 200.0F / SampleRate;

}  // namespace

template <typename Source>
float ModuleKit::Upsampler::Next(Source nextSample) {
  // With a step of 0.5, every second call draws a source sample; with a step of 2.5, a call draws
  // two or three. What is left of `phase` is below 1, and says how far the output lies between
  // `previous` and `current`.
  for (phase += step; phase >= 1; --phase) previous = std::exchange(current, nextSample());
  return previous + (current - previous) * phase;
}

ModuleKit::ModuleKit(Machine& machine, DosFiles& files, Host& host)
    : SoundSource{machine.mixer, machine.Now()}, machine_{machine}, files_{files}, host_{host} {}

void ModuleKit::SetVolumes(int fourth, int third, int second, int first) {
  RenderUntil(machine_.Now());
  const std::array volumes{first & 0xFF, second & 0xFF, third & 0xFF, fourth & 0xFF};

  // libxmp counts in per cent, in which the lowest levels would be silence. So it is given only
  // the balance between the channels.
  const int loudest = *std::max_element(volumes.begin(), volumes.end());
  volume_ = static_cast<float>(loudest) / FullVolume;
  // With all four at 0 there is no balance to divide by, and `volume_` alone brings the silence.
  if (!module_ || loudest == 0) return;
  for (int channel = 0; channel < ModuleReplay::Channels; ++channel) {
    // Rounds up, so that a level above 0 never becomes 0 per cent: beside a loudest of 255, a
    // level of 1 gives (100 + 254) / 255 = 1.
    module_->SetChannelVolume(channel, (100 * volumes[channel] + loudest - 1) / loudest);
  }
}

PlayStatus ModuleKit::PlayModule(SoundDevice device, MixingRate rate, NoVolumeSlide noVolumeSlide,
                                 RepeatMode /*repeatMode*/, const Text& name) try {
  if (module_) return PlayStatus::AlreadyPlaying;
  RenderUntil(machine_.Now());
  DosResult<Bytes> file = files_.Load(name, LargestModule);
  if (!file.Failed()) {
    module_ = ModuleReplay::Load(std::move(file.value), rate, noVolumeSlide != NoVolumeSlide::Yes);
  }
  if (!module_) {
    host_.Warn(name.Utf8() + (file.Failed() ? " cannot be read" : " is not a 4-channel module"));
    return PlayStatus::NoFile;
  }
  outlet_ = device == SoundDevice::Speaker ? Outlet::Speaker : Outlet::Line;
  music_ = {.step = static_cast<float>(rate) / SampleRate};
  volume_ = 1;
  return PlayStatus::Playing;
} catch (const std::bad_alloc&) {
  return PlayStatus::NoMemory;
}

SampleStatus ModuleKit::PlaySampleFile(int period, const Text& name) try {
  RenderUntil(machine_.Now());
  // The old clip ends here, even if the new file turns out to be unreadable.
  clip_ = Bytes{};
  DosResult<Bytes> file = files_.Load(name, LongestClip);
  if (file.Failed()) {
    host_.Warn(name.Utf8() + " cannot be read");
    return SampleStatus::NoFile;
  }
  if (file.value.empty()) host_.Warn(name.Utf8() + " is empty");
  // Kept without a module, the clip would lie waiting and sound when the next module starts.
  if (module_) clip_ = std::move(file.value);
  clipPlace_ = 0;
  // A period of 360 gives 3,579,546 / 360, or about 9943 samples a second. Periods below 1 count
  // as 1, so nothing is divided by zero.
  voice_.step = ClipClock / static_cast<float>(std::max(period, 1)) / SampleRate;
  return SampleStatus::Playing;
} catch (const std::bad_alloc&) {
  return SampleStatus::NoMemory;
}

void ModuleKit::StopModule() {
  RenderUntil(machine_.Now());
  module_.reset();
  clip_ = Bytes{};
}

void ModuleKit::RenderUntil(Ticks now) {
  const std::span<float> samples = TakeDueSamples(outlet_, now);
  if (!module_) return;
  for (float& sample : samples) {
    heardVolume_ += std::clamp(volume_ - heardVolume_, -VolumeSlew, VolumeSlew);
    sample += MusicGain * heardVolume_ * music_.Next([this] { return module_->NextSample(); }) +
              ClipGain * voice_.Next([this] { return NextClipSample(); });
  }
}

float ModuleKit::NextClipSample() {
  if (clipPlace_ < clip_.size()) {
    return static_cast<float>(static_cast<std::int8_t>(clip_[clipPlace_++])) / 128;
  }
  clip_ = Bytes{};
  return 0;
}

}  // namespace pc
