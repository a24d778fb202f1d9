// Sound is made one display frame at a time. Before anything about a source changes, the source
// renders itself up to that moment, so every change lands on its exact sample.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/ticks.h"
#include "platform/hardware/filter.h"
#include "platform/host/host.h"

namespace pc {

// Where a source is heard: from the sound card, or from the small speaker in the case.
enum class Outlet { Line, Speaker };

constexpr std::int64_t SampleAt(Ticks moment) {
  return moment.count() * SampleRate / TicksPerSecond;
}

class SoundSource;

class Mixer {
 public:
  // The sound since the last call, which was at most a frame ago.
  std::span<const std::int16_t> Mix(Ticks now);

 private:
  friend class SoundSource;

  static constexpr std::size_t Capacity = SampleAt(FramePeriod) + 1;

  std::vector<SoundSource*> sources_;
  std::int64_t firstSample_ = 0;
  std::array<float, Capacity> line_{};
  std::array<float, Capacity> speaker_{};
  std::array<std::int16_t, Capacity> mixed_{};

  Filter lineCoupling_ = Filter::HighPass(10);
  // The speaker's cone: the two low passes make a Butterworth filter of the fourth order.
  std::array<Filter, 3> cone_{Filter::HighPass(120), Filter::LowPass(4300, 0.541),
                              Filter::LowPass(4300, 1.307)};
};

class SoundSource {
 public:
  SoundSource(Mixer& mixer, Ticks now);
  SoundSource(const SoundSource&) = delete;
  SoundSource& operator=(const SoundSource&) = delete;
  virtual ~SoundSource();

  virtual void RenderUntil(Ticks now) = 0;

 protected:
  // The samples, from -1 to 1, that have become due since the last call. The source adds to them.
  std::span<float> TakeDueSamples(Outlet outlet, Ticks now);

 private:
  Mixer& mixer_;
  std::int64_t nextSample_;
};

}  // namespace pc
