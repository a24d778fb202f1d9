/*
 * Helps the voice tests to parse recipes under the name "sounds.txt", to match errors by line and
 * reason, and to measure one frequency in a signal.
 */
#pragma once

#include <gmock/gmock.h>

#include <complex>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/voice/signal.h"
#include "tools/voice/sound_parser.h"

namespace tools::voice {

inline std::vector<Sound> Parse(std::string_view text) {
  return ParseSounds(ParseSource("sounds.txt", text));
}

inline auto FailsAt(int line, const std::string& reason) {
  return testing::ThrowsMessage<std::runtime_error>(
      testing::AllOf(testing::StartsWith("sounds.txt:" + std::to_string(line) + ": "),
                     testing::HasSubstr(reason)));
}

// The amplitude of one frequency in the tenth of a second from `start`.
inline double Amplitude(const Signal& signal, double frequency, double start) {
  const std::size_t count = signal.Count(0.1);
  std::complex<double> sum;
  for (std::size_t i = 0; i < count; ++i) {
    // The window must end inside the signal, since at() throws past its end.
    sum += signal.samples.at(signal.Count(start) + i) *
           std::polar(1.0, 2 * std::numbers::pi * frequency * signal.Time(i));
  }
  // A sine of amplitude 1 adds up to about half the count, hence the doubling.
  return 2 * std::abs(sum) / static_cast<double>(count);
}

}  // namespace tools::voice
