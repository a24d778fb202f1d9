/*
 * Joins the sources into one stream of samples. Each source adds to the shared buffers through
 * TakeDueSamples(), which counts places from firstSample_. Mix() therefore lets them all render up
 * to now before it moves firstSample_ on, then filters and limits the sums and clears the buffers
 * for the next frame.
 */
#include "platform/hardware/mixer.h"

#include <cmath>
#include <limits>
#include <utility>

namespace pc {
namespace {

constexpr double Knee = 0.8;
constexpr double Ceiling = 0.99;

// The sources are balanced to stay below the knee. When all peak at once, the sum bends.
std::int16_t Limit(double level) {
  const double excess = std::abs(level) - Knee;
  if (excess > 0) {
    constexpr double Room = Ceiling - Knee;
    // The curve starts with slope 1, so it leaves the knee without a corner, and it never passes
    // the ceiling: a level of 1.0 comes out near 0.95.
    level = std::copysign(Knee + Room * std::tanh(excess / Room), level);
  }
  return static_cast<std::int16_t>(level * std::numeric_limits<std::int16_t>::max());
}

}  // namespace

std::span<const std::int16_t> Mixer::Mix(Ticks now) {
  for (SoundSource* source : sources_) source->RenderUntil(now);

  const std::size_t count = SampleAt(now) - std::exchange(firstSample_, SampleAt(now));
  for (std::size_t i = 0; i < count; ++i) {
    double speaker = speaker_[i];
    for (Filter& filter : cone_) speaker = filter.Next(speaker);
    mixed_[i] = Limit(lineCoupling_.Next(line_[i]) + speaker);
  }
  line_.fill(0);
  speaker_.fill(0);
  return std::span{mixed_}.first(count);
}

SoundSource::SoundSource(Mixer& mixer, Ticks now) : mixer_{mixer}, nextSample_{SampleAt(now)} {
  mixer_.sources_.push_back(this);
}

SoundSource::~SoundSource() { std::erase(mixer_.sources_, this); }

std::span<float> SoundSource::TakeDueSamples(Outlet outlet, Ticks now) {
  const std::span<float> samples = outlet == Outlet::Line ? mixer_.line_ : mixer_.speaker_;
  const std::int64_t first = std::exchange(nextSample_, SampleAt(now));
  return samples.subspan(first - mixer_.firstSample_, nextSample_ - first);
}

}  // namespace pc
