#pragma once

#include <cstdint>

#include "platform/base/ticks.h"
#include "platform/hardware/mixer.h"

namespace pc {

// The PC speaker, with port 61h and timer channel 2, which gives it tones. The cone is pushed out
// while the data bit is set, and with the gate set too only in the first half of each period.
class Speaker final : public SoundSource {
 public:
  explicit Speaker(Mixer& mixer) : SoundSource{mixer, Ticks{0}} {}

  std::uint8_t Control() const { return control_; }
  void WriteControl(std::uint8_t value, Ticks now);

  // Takes effect at the next edge of a tone that is sounding.
  void SetTonePeriod(Ticks period, Ticks now);

  void RenderUntil(Ticks now) override;

 private:
  void MoveCone(Ticks now);

  std::uint8_t control_ = 0;
  Ticks period_{0x1'0000};
  Ticks nextEdge_ = Never;
  bool toneHigh_ = true;
  float level_ = 0;
  float correction_ = 0;  // How far the unfinished sample's average lies from `level_`.
};

}  // namespace pc
