/*
 * Turns the control bits and the tone into movements of the cone. A change first renders up to its
 * moment with the old settings; MoveCone() then fills the finished samples and takes on the new
 * level.
 */
#include "platform/hardware/speaker.h"

#include <algorithm>
#include <utility>

#include "platform/hardware/ports.h"

namespace pc {
namespace {

constexpr float Stroke = 0.34F;
constexpr Ticks ShortestPeriod{2};

}  // namespace

void Speaker::WriteControl(std::uint8_t value, Ticks now) {
  RenderUntil(now);
  control_ = value;
  if ((value & SpeakerGate) == 0) {
    toneHigh_ = true;
    nextEdge_ = Never;
  } else if (nextEdge_ == Never) {
    nextEdge_ = now + period_ / 2;
  }
  MoveCone(now);
}

void Speaker::SetTonePeriod(Ticks period, Ticks now) {
  RenderUntil(now);
  period_ = std::max(period, ShortestPeriod);
}

void Speaker::RenderUntil(Ticks now) {
  while (nextEdge_ <= now) {
    toneHigh_ = !toneHigh_;
    MoveCone(nextEdge_);
    // An odd period keeps its full length: 5 ticks are 2 high and 3 low.
    nextEdge_ += toneHigh_ ? period_ / 2 : period_ - period_ / 2;
  }
  MoveCone(now);
}

void Speaker::MoveCone(Ticks now) {
  for (float& sample : TakeDueSamples(Outlet::Speaker, now)) {
    sample += level_ + std::exchange(correction_, 0.0F);
  }
  const float level = (control_ & SpeakerData) != 0 && toneHigh_ ? Stroke : 0;
  const float partGone =
      static_cast<float>(now.count() * SampleRate % TicksPerSecond) / TicksPerSecond;
  // Averages the sample in which the cone moves. A move from 0 to 0.34 with a quarter of it gone
  // leaves -0.085, so that sample gets 0.255, three quarters of the stroke.
  correction_ += (level_ - level) * partGone;
  level_ = level;
}

}  // namespace pc
