#include "tools/score/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <random>
#include <span>

#include "tools/support/two_pole_filter.h"

namespace tools::score {
namespace {

using Wave = std::vector<double>;

constexpr double Pi = std::numbers::pi;

// The mixer has no filter, so at its lowest rate, 8000 Hz, anything higher would come out of tune.
constexpr double HighestHarmonic = 3950;

// Long enough to hold the slow beat of two reeds.
constexpr std::size_t ShortestLoop = 3000;
constexpr std::size_t LongestLoop = 9000;

double Frequency(int pitch) {
  return 440 * std::exp2(static_cast<double>(pitch - ConcertA) / Octave);
}

// Falls from 1 like a natural decay, but does arrive at 0, so that a loop can begin there.
double Fall(double share) {
  const double left = std::max(0.0, 1 - share);
  return left * left * left;
}

double Strength(const Envelope& envelope, double time) {
  if (time < envelope.attack) return envelope.level * time / envelope.attack;
  return envelope.level *
         std::lerp(envelope.sustain, 1.0, Fall((time - envelope.attack) / envelope.decay));
}

Envelope HarmonicEnvelope(const Tone& tone, std::size_t index) {
  Envelope envelope = tone.envelope;
  envelope.level *= tone.harmonics[index];
  envelope.attack *= 1 + tone.bloom * static_cast<double>(index);
  envelope.decay /= 1 + tone.damping * static_cast<double>(index);
  return envelope;
}

// The points that pass before nothing changes any more.
std::size_t HeadLength(const Recipe& recipe) {
  double time = 0;
  const auto cover = [&](const Envelope& envelope) {
    time = std::max(time, envelope.attack + envelope.decay);
  };
  for (const Noise& noise : recipe.noises) cover(noise.envelope);
  for (const Tone& tone : recipe.tones) {
    for (std::size_t i = 0; i < tone.harmonics.size(); ++i) cover(HarmonicEnvelope(tone, i));
    time = std::max(time, tone.glide);
  }
  return 2 * static_cast<std::size_t>(std::ceil(time * SampleRate / 2));
}

// The nearest frequency that has a whole number of cycles in the loop.
double FitToLoop(double frequency, std::size_t loopLength) {
  const double spacing = SampleRate / static_cast<double>(loopLength);
  return spacing * std::round(frequency / spacing);
}

// The length that puts the sustained tones least out of tune, or 0 if there are none.
std::size_t LoopLength(const Recipe& recipe, const Pitches& pitches) {
  std::vector<double> frequencies;
  for (const Tone& tone : recipe.tones) {
    if (tone.envelope.sustain == 0) continue;
    for (const int pitch : pitches) frequencies.push_back(Frequency(pitch) * tone.ratio);
  }
  if (frequencies.empty()) return 0;

  std::size_t best = 0;
  double leastError = std::numeric_limits<double>::max();
  for (std::size_t length = ShortestLoop; length <= LongestLoop; length += 2) {
    double error = 0;
    for (const double frequency : frequencies) {
      error = std::max(error, std::abs(FitToLoop(frequency, length) / frequency - 1));
    }
    if (error < leastError) {
      leastError = error;
      best = length;
    }
  }
  return best;
}

void AddTone(Wave& wave, const Tone& tone, double frequency) {
  const double bend = std::exp2(tone.bend / Octave) - 1;
  for (std::size_t index = 0; index < tone.harmonics.size(); ++index) {
    const double harmonic = frequency * static_cast<double>(index + 1);
    if (harmonic > HighestHarmonic) break;
    const Envelope envelope = HarmonicEnvelope(tone, index);
    // Harmonics that began in step would pile up into a spike and waste the eight bits.
    double phase =
        Pi * static_cast<double>(index * index) / static_cast<double>(tone.harmonics.size());
    for (std::size_t i = 0; i < wave.size(); ++i) {
      const double time = static_cast<double>(i) / SampleRate;
      wave[i] += Strength(envelope, time) * std::sin(phase);
      phase += 2 * Pi * harmonic * (1 + bend * Fall(time / tone.glide)) / SampleRate;
    }
  }
}

// A two-pole Butterworth filter.
Wave LowPass(Wave wave, double frequency) {
  const double gain = std::tan(Pi * frequency / SampleRate);
  TwoPoleFilter filter;
  for (double& point : wave) point = filter.Next(point, gain, TwoPoleFilter::Butterworth).low;
  return wave;
}

void AddNoise(Wave& wave, const Noise& noise, std::minstd_rand& random) {
  // The standard's distributions may differ from one library to the next; its engines may not.
  Wave hiss(wave.size());
  for (double& point : hiss) point = static_cast<double>(random()) / std::minstd_rand::max() - 0.5;
  hiss = LowPass(hiss, noise.below);
  const Wave rumble = LowPass(hiss, noise.above);
  std::transform(hiss.begin(), hiss.end(), rumble.begin(), hiss.begin(), std::minus{});

  // A noise is as strong as a sine of the same level, however narrow its band.
  const double power = std::inner_product(hiss.begin(), hiss.end(), hiss.begin(), 0.0);
  const double gain = std::sqrt(static_cast<double>(hiss.size()) / (2 * power));
  for (std::size_t i = 0; i < wave.size(); ++i) {
    wave[i] += gain * hiss[i] * Strength(noise.envelope, static_cast<double>(i) / SampleRate);
  }
}

// Takes the offset out along an arch, so that both ends stay where they are.
void RemoveOffset(std::span<double> head) {
  const auto length = static_cast<double>(head.size());
  const double mean = std::accumulate(head.begin(), head.end(), 0.0) / length;
  for (std::size_t i = 0; i < head.size(); ++i) {
    head[i] -= mean * (1 - std::cos(2 * Pi * static_cast<double>(i) / length));
  }
}

std::vector<std::int8_t> Quantise(const Wave& wave) {
  double peak = std::numeric_limits<double>::epsilon();
  for (const double point : wave) peak = std::max(peak, std::abs(point));
  // Some players idle on the first word of a sample that has ended.
  std::vector<std::int8_t> points(2);
  for (const double point : wave) {
    points.push_back(static_cast<std::int8_t>(std::lround(point / peak * INT8_MAX)));
  }
  return points;
}

}  // namespace

Sample Synthesise(const Recipe& recipe, const Pitches& pitches) {
  const std::size_t headLength = HeadLength(recipe);
  const std::size_t loopLength = LoopLength(recipe, pitches);
  Wave wave(headLength + loopLength);
  for (const Tone& tone : recipe.tones) {
    for (const int pitch : pitches) {
      const double frequency = Frequency(pitch) * tone.ratio;
      AddTone(wave, tone, tone.envelope.sustain > 0 ? FitToLoop(frequency, loopLength) : frequency);
    }
  }
  std::minstd_rand random;
  for (const Noise& noise : recipe.noises) AddNoise(wave, noise, random);
  RemoveOffset(std::span{wave}.first(headLength));
  return {Quantise(wave), loopLength};
}

}  // namespace tools::score
