#include "tools/voice/oscillator.h"

#include <cmath>
#include <numbers>

namespace tools::voice {
namespace {

constexpr double Turn = 2 * std::numbers::pi;

// In cycles a sample. Anything higher would fold back as a false tone.
constexpr double HighestStep = 0.48;

// A cycle that strays by a tenth in length strays by a fifth in strength.
constexpr double ShimmerPerJitter = 2;

// `phase` counts cycles from the start, and `step` is what one sample adds to it.
double SumOfPartials(const std::vector<Partial>& partials, double phase, double step, double time) {
  if (partials.empty()) return std::sin(Turn * phase);
  double sum = 0;
  for (const Partial& partial : partials) {
    if (partial.ratio * step > HighestStep) continue;
    const double decay = partial.halfLife ? std::exp2(-time / *partial.halfLife) : 1;
    sum += partial.level * decay * std::sin(Turn * partial.ratio * phase);
  }
  return sum;
}

// A sawtooth that jumps at the start of each cycle, each harmonic got from the two below it.
double SumOfHarmonics(double phase, double step) {
  const double twiceCosine = 2 * std::cos(Turn * phase);
  double below = 0;
  double sine = std::sin(Turn * phase);
  double sum = 0;
  for (int harmonic = 1; harmonic * step < HighestStep; ++harmonic) {
    sum += sine / harmonic;
    const double above = twiceCosine * sine - below;
    below = sine;
    sine = above;
  }
  return sum;
}

}  // namespace

void Oscillate(Signal& signal, const Layer& layer, double transposition, Noise& noise) {
  double phase = 0;
  double wobblePhase = 0;
  long cycle = 0;
  double speed = 1;
  double strength = 1;
  for (std::size_t i = 0; i < signal.samples.size(); ++i) {
    const double time = signal.Time(i);
    // Cycles are drawn anew halfway between two jumps, where the wave passes through zero.
    if (std::lround(phase) != cycle) {
      cycle = std::lround(phase);
      const double jitter = layer.jitter.At(time);
      speed = 1 + jitter * noise.Next();
      strength = 1 + ShimmerPerJitter * jitter * noise.Next();
      if (cycle % 2 == 1) strength *= 1 - layer.growl.At(time);
    }

    const double wobble = std::sin(Turn * wobblePhase);
    const double bend = std::exp2(wobble * layer.vibrato.At(time) / 12);
    const double step = layer.pitch.At(time) * transposition * bend * speed / signal.rate;
    const double wave = layer.kind == LayerKind::Buzz
                            ? SumOfHarmonics(phase, step)
                            : SumOfPartials(layer.partials, phase, step, time);
    const double breath = layer.breath.At(time) * noise.Next() * (1 + std::cos(Turn * phase));
    const double dip = layer.tremolo.At(time) * (1 - wobble) / 2;
    signal.samples[i] = (strength * wave + breath) * (1 - dip);

    phase += step;
    wobblePhase += layer.wobble.At(time) / signal.rate;
  }
}

}  // namespace tools::voice
