// Sampled sound, with full scale at -1 and 1, and the plain operations on it.
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace tools::voice {

struct Signal {
  double rate = 0;
  std::vector<double> samples;

  std::size_t Count(double seconds) const { return std::lround(seconds * rate); }
  double Time(std::size_t index) const { return static_cast<double>(index) / rate; }
  double Seconds() const { return Time(samples.size()); }
};

double Peak(std::span<const double> samples);
double Rms(std::span<const double> samples);

// Brings the peak to full scale. Silence stays as it is.
void Normalise(Signal& signal);
// Takes the click out of the start and the end.
void FadeEnds(Signal& signal);
void RemoveRumble(Signal& signal);

// Lengthens `mix` as far as is needed.
void MixIn(Signal& mix, const Signal& signal, double start);

Signal Resampled(const Signal& signal, double rate);

// Peaks at full scale, and is rounded off just so hard that `measure` reaches `loudness`.
Signal SoftClipped(Signal signal, const std::function<double(const Signal&)>& measure,
                   double loudness);

}  // namespace tools::voice
