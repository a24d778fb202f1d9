/*
 * Measures 16-bit samples as doubles and divides by 32768, so a full-scale signal comes out as 1.
 * `Rms` and `Strength` divide by the number of samples and so need at least one, while `Peak`
 * gives 0 for no sound.
 */
#include "tests/support/sound.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "platform/host/host.h"

namespace tests {
namespace {

constexpr double FullScale = 32768;

}  // namespace

double Rms(std::span<const std::int16_t> sound) {
  double energy = 0;
  for (const double sample : sound) energy += sample * sample;
  return std::sqrt(energy / static_cast<double>(sound.size())) / FullScale;
}

double Peak(std::span<const std::int16_t> sound) {
  double peak = 0;
  for (const double sample : sound) peak = std::max(peak, std::abs(sample));
  return peak / FullScale;
}

double Strength(std::span<const std::int16_t> sound, double hertz) {
  const std::complex<double> turn = std::polar(1.0, 2 * std::numbers::pi * hertz / pc::SampleRate);
  std::complex<double> sum;
  // Turning the sum before each sample adds up one term of a Fourier transform without a sine per
  // sample. Twice its mean size is the amplitude: a sine that peaks at 16384 gives 0.5.
  for (const double sample : sound) sum = sum * turn + sample;
  return 2 * std::abs(sum) / static_cast<double>(sound.size()) / FullScale;
}

}  // namespace tests
