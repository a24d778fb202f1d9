#include "tools/voice/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools::voice {
namespace {

using std::numbers::pi;

constexpr double FadeSeconds = 0.004;
constexpr double RumbleFrequency = 50;

// Half of a windowed sinc: so many lobes, in so many steps each.
constexpr int SincLobes = 12;
constexpr int SincSteps = 512;
// Leaves the filter room to close before half the rate.
constexpr double PassBand = 0.92;

std::vector<double> SincTable() {
  std::vector<double> table{1};
  for (int step = 1; step <= SincLobes * SincSteps; ++step) {
    const double angle = pi * step / SincSteps;
    table.push_back(std::sin(angle) / angle * (0.5 + 0.5 * std::cos(angle / SincLobes)));
  }
  return table;
}

}  // namespace

double Peak(std::span<const double> samples) {
  double peak = 0;
  for (const double sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Rms(std::span<const double> samples) {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  return samples.empty() ? 0 : std::sqrt(energy / static_cast<double>(samples.size()));
}

void Normalise(Signal& signal) {
  const double peak = Peak(signal.samples);
  if (peak == 0) return;
  for (double& sample : signal.samples) sample /= peak;
}

void FadeEnds(Signal& signal) {
  const std::size_t size = signal.samples.size();
  for (std::size_t i = 0; i < std::min(signal.Count(FadeSeconds), size); ++i) {
    const double gain = signal.Time(i) / FadeSeconds;
    signal.samples[i] *= gain;
    signal.samples[size - 1 - i] *= gain;
  }
}

void RemoveRumble(Signal& signal) {
  const double pace = 2 * pi * RumbleFrequency / signal.rate;
  double rumble = 0;
  for (double& sample : signal.samples) {
    sample -= rumble;
    rumble += pace * sample;
  }
}

void MixIn(Signal& mix, const Signal& signal, double start) {
  std::size_t index = mix.Count(start);
  mix.samples.resize(std::max(mix.samples.size(), index + signal.samples.size()));
  for (const double sample : signal.samples) mix.samples[index++] += sample;
}

Signal Resampled(const Signal& signal, double rate) {
  const std::vector<double> sinc = SincTable();
  const double scale = PassBand * std::min(1.0, rate / signal.rate);
  const double reach = SincLobes / scale;
  Signal result{.rate = rate};
  result.samples.resize(result.Count(signal.Seconds()));
  for (std::size_t i = 0; i < result.samples.size(); ++i) {
    const double centre = result.Time(i) * signal.rate;
    const auto first = static_cast<std::size_t>(std::max(0.0, std::ceil(centre - reach)));
    const auto end = std::min(signal.samples.size(), static_cast<std::size_t>(centre + reach));
    double sum = 0;
    for (std::size_t j = first; j < end; ++j) {
      const double lobes = std::abs(static_cast<double>(j) - centre) * scale;
      sum += signal.samples[j] * sinc[static_cast<std::size_t>(lobes * SincSteps)];
    }
    result.samples[i] = sum * scale;
  }
  return result;
}

Signal SoftClipped(Signal signal, const std::function<double(const Signal&)>& measure,
                   double loudness) {
  Normalise(signal);
  Signal clipped;
  double tooSoft = 0.1;
  double tooHard = 50;
  for (int round = 0; round < 9; ++round) {
    const double drive = std::sqrt(tooSoft * tooHard);
    const double ceiling = std::tanh(drive);
    clipped = signal;
    for (double& sample : clipped.samples) sample = std::tanh(drive * sample) / ceiling;
    (measure(clipped) < loudness ? tooSoft : tooHard) = drive;
  }
  return clipped;
}

}  // namespace tools::voice
