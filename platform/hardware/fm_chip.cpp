#include "platform/hardware/fm_chip.h"

#include <adplug/emuopl.h>

namespace pc {
namespace {

// 02h and 03h: the presets from which the two timers count up to 256.
constexpr std::uint8_t FirstPreset = 0x02;
constexpr std::uint8_t SecondPreset = 0x03;
// 04h: bit 7 clears the flags and does nothing else; bits 6 and 5 mask the timers, 0 and 1 run
// them.
constexpr std::uint8_t TimerControl = 0x04;
constexpr std::uint8_t ClearFlags = 0x80;

// The status: bit 7 is set with either flag, and an OPL2 always sets bits 1 and 2.
constexpr std::uint8_t AnyFlag = 0x80;
constexpr std::uint8_t Opl2Signature = 0x06;

// At this level a song is as loud as a module.
constexpr float Gain = 0.8F / 32768;

}  // namespace

FmChip::FmChip(Mixer& mixer) : SoundSource{mixer, Ticks{0}} {}

FmChip::~FmChip() = default;

std::uint8_t FmChip::Status(Ticks now) {
  RunTimers(now);
  return flags_ == 0 ? Opl2Signature : static_cast<std::uint8_t>(AnyFlag | flags_ | Opl2Signature);
}

void FmChip::WriteData(std::uint8_t value, Ticks now) {
  RunTimers(now);
  if (index_ == FirstPreset || index_ == SecondPreset) {
    timers_[index_ - FirstPreset].preset = value;
  } else if (index_ == TimerControl) {
    ControlTimers(value, now);
  } else {
    RenderUntil(now);
    if (!core_) {
      core_ = std::make_unique<CEmuopl>(SampleRate, true, false);
      core_->settype(Copl::TYPE_OPL2);
    }
    core_->write(index_, value);
  }
}

void FmChip::RenderUntil(Ticks now) {
  const std::span<float> samples = TakeDueSamples(Outlet::Line, now);
  if (!core_ || samples.empty()) return;
  rendered_.resize(samples.size());
  core_->update(rendered_.data(), static_cast<int>(samples.size()));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += Gain * rendered_[i];
}

void FmChip::RunTimers(Ticks now) {
  for (Countdown& timer : timers_) {
    if (now < timer.due) continue;
    timer.due += ((now - timer.due) / timer.Period() + 1) * timer.Period();
    if ((masks_ & timer.flag) == 0) flags_ |= timer.flag;
  }
}

void FmChip::ControlTimers(std::uint8_t value, Ticks now) {
  if ((value & ClearFlags) != 0) {
    flags_ = 0;
    return;
  }
  masks_ = value;
  for (Countdown& timer : timers_) {
    if ((value & timer.startBit) == 0) {
      timer.due = Never;
    } else if (timer.due == Never) {
      timer.due = now + timer.Period();
    }
  }
}

}  // namespace pc
