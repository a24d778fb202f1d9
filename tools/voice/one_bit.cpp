#include "tools/voice/one_bit.h"

#include <cstdint>

namespace tools::voice {
namespace {

constexpr double BiasSeconds = 0.02;
constexpr double SilenceLevel = 0.03;

}  // namespace

// First-order sigma-delta: the density of ones follows the signal. Swinging about one half, the
// bit would whine in silence, and thump whenever it was stopped or started. So the signal rides on
// its own envelope, and the ones thin out to nothing as the sound dies.
Bytes ToOneBit(const Signal& signal) {
  const std::vector<double> bias = Envelope(signal, BiasSeconds);
  Bytes bytes((bias.size() + 7) / 8);
  double owed = 0;
  for (std::size_t i = 0; i < bias.size(); ++i) {
    if (bias[i] < SilenceLevel) continue;
    owed += (bias[i] + signal.samples[i]) / 2;
    if (owed < 0.5) continue;
    owed -= 1;
    bytes[i / 8] |= static_cast<std::uint8_t>(0x80 >> i % 8);
  }
  return bytes;
}

}  // namespace tools::voice
