// The density of ones follows the signal, and what it misses is heard as hiss. A sigma-delta
// modulator would decide one bit at a time. This searches, by Viterbi's method, for the whole
// string of bits that leaves the least error in the speaker's range, and so hisses less.
#include "tools/voice/one_bit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "tools/support/two_pole_filter.h"

namespace tools::voice {
namespace {

// The bias keeps this far above the peaks, and takes this long to rise or to fall all the way.
constexpr double BiasHeadroom = 3;
constexpr double BiasSeconds = 0.012;
// Below this the ones would come so seldom that they crackled.
constexpr double LeastBias = 0.15;

constexpr double HissCutoff = 3600;

// An error that lasts counts for more, or the bits would lock into a pattern and lose soft sounds.
constexpr double DriftWeight = 0.3;
constexpr double DriftKept = 0.95;

// The best string is kept for each value of the last two bits. More gain next to nothing.
constexpr unsigned Endings = 4;

// A second-order Butterworth low-pass filter, which sums the energy that it passes.
class HissMeter {
 public:
  explicit HissMeter(double rate) : gain_{std::tan(std::numbers::pi * HissCutoff / rate)} {}

  double Energy() const { return energy_; }

  HissMeter After(double error) const {
    const double input = error + DriftWeight * drift_;
    HissMeter next = *this;
    const double low = next.filter_.Next(input, gain_, TwoPoleFilter::Butterworth).low;
    next.drift_ = DriftKept * drift_ + error;
    next.energy_ += low * low;
    return next;
  }

 private:
  double gain_;
  double drift_ = 0;
  TwoPoleFilter filter_;
  double energy_ = 0;
};

// Swinging about one half, the bit would whine in silence, or thump if it were stopped. So the
// signal rides on its own envelope, and the ones thin out to nothing as the sound dies.
std::vector<double> Densities(const Signal& signal) {
  Signal padded{.rate = signal.rate};
  MixIn(padded, signal, OneBitMargin);
  padded.samples.resize(padded.samples.size() + padded.Count(OneBitMargin));

  const double slope = 1 / (BiasSeconds * signal.rate);
  std::vector<double> bias;
  for (const double sample : padded.samples) bias.push_back(BiasHeadroom * std::abs(sample));
  // Forwards, the fall is put off after a high peak, which bridges the cycles of a low voice.
  // Backwards, the rise is made to end at the onset, which masks it.
  for (int pass = 0; pass < 2; ++pass) {
    double height = 0;
    for (double& value : bias) {
      height = std::max(value, height - slope);
      value = std::min(1.0, height);
    }
    std::ranges::reverse(bias);
  }

  std::vector<double> densities;
  for (std::size_t i = 0; i < bias.size(); ++i) {
    densities.push_back(bias[i] < LeastBias ? 0 : (bias[i] + padded.samples[i]) / 2);
  }
  return densities;
}

}  // namespace

Bytes ToOneBit(const Signal& signal) {
  const std::vector<double> densities = Densities(signal);
  std::vector meters(Endings, HissMeter{signal.rate});
  std::vector<HissMeter> next = meters;
  std::vector<std::array<std::uint8_t, Endings>> cameFrom(densities.size());
  for (std::size_t i = 0; i < densities.size(); ++i) {
    for (unsigned ending = 0; ending < Endings; ++ending) {
      const double error = ending % 2 - densities[i];
      const unsigned afterZero = ending / 2;
      const unsigned afterOne = afterZero + Endings / 2;
      const HissMeter viaZero = meters[afterZero].After(error);
      const HissMeter viaOne = meters[afterOne].After(error);
      const bool oneIsBetter = viaOne.Energy() < viaZero.Energy();
      next[ending] = oneIsBetter ? viaOne : viaZero;
      cameFrom[i][ending] = static_cast<std::uint8_t>(oneIsBetter ? afterOne : afterZero);
    }
    meters.swap(next);
  }

  // The string that ends at rest is the one to follow back.
  Bytes bytes((densities.size() + 7) / 8);
  unsigned ending = 0;
  for (std::size_t i = densities.size(); i-- > 0;) {
    if (ending % 2 == 1) bytes[i / 8] |= static_cast<std::uint8_t>(0x80 >> i % 8);
    ending = cameFrom[i][ending];
  }
  return bytes;
}

}  // namespace tools::voice
