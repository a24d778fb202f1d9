/*
 * Resamples each block by up to 3 percent so that the averaged queue length drifts back towards 30
 * ms. A block that meets more than 60 ms of queue is dropped, and an empty queue is first refilled
 * with silence. The average, the last sample and the cut flag carry over between calls, so blocks
 * must come in order.
 */
#include "platform/host/drift_control.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pc {
namespace {

constexpr double Smoothing = 1.0 / 16;
constexpr double StretchPerMillisecond = 0.002;
constexpr double GreatestStretch = 0.03;
constexpr std::size_t GlideLength = SampleRate / 500;

// Takes the click out of a cut.
void GlideFrom(std::int16_t level, std::span<std::int16_t> samples) {
  for (std::size_t i = 0; i < std::min(GlideLength, samples.size()); ++i) {
    const double share = static_cast<double>(i) / GlideLength;
    samples[i] = static_cast<std::int16_t>(level + (samples[i] - level) * share);
  }
}

}  // namespace

std::span<const std::int16_t> DriftControl::Adjust(std::span<const std::int16_t> samples,
                                                   int queued) {
  adjusted_.clear();
  const bool afterCut = std::exchange(cut_, queued > Longest);
  // lastSample_ keeps the end of the last block queued, which is where the glide after the cut
  // starts.
  if (cut_ || samples.empty()) return adjusted_;
  if (queued == 0) {
    // At the start, or after a stall: build the reserve up again.
    adjusted_.assign(Target, 0);
    level_ = Target;
  } else {
    level_ += (queued - level_) * Smoothing;
  }

  const double error = Target - level_;
  // Within the tolerance this is 0 and the block keeps its length. A level of 1920 gives an error
  // of -480, an excess of -240 or 5 ms, and a stretch of -0.01.
  const double excess = error - std::clamp<double>(error, -Tolerance, Tolerance);
  const double stretch =
      std::clamp(excess / Millisecond * StretchPerMillisecond, -GreatestStretch, GreatestStretch);
  const auto size = static_cast<long>(samples.size());
  const long count = std::lround(static_cast<double>(size) * (1 + stretch));

  // Counted from the last sample of the block before, so that blocks join smoothly.
  const auto sampleAt = [&](long index) { return index == 0 ? lastSample_ : samples[index - 1]; };
  for (long i = 1; i <= count; ++i) {
    const long index = i * size / count;
    // At i == count the rest is 0, so index + 1 never passes the block's end.
    const long rest = i * size % count;
    const long step = rest == 0 ? 0 : (sampleAt(index + 1) - sampleAt(index)) * rest / count;
    adjusted_.push_back(static_cast<std::int16_t>(sampleAt(index) + step));
  }
  if (afterCut) GlideFrom(lastSample_, std::span{adjusted_}.last(count));
  lastSample_ = samples.back();
  return adjusted_;
}

}  // namespace pc
