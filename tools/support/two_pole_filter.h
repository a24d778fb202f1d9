#pragma once

#include <numbers>

namespace tools {

// A state-variable filter, the kind that stays calm while its frequency moves.
class TwoPoleFilter {
 public:
  static constexpr double Butterworth = std::numbers::sqrt2;

  struct Outputs {
    double band = 0;
    double low = 0;
  };

  // `gain` is the tangent of pi times the frequency in cycles a sample.
  Outputs Next(double input, double gain, double damping) {
    const double band = (gain * (input - low_) + band_) / (1 + gain * (gain + damping));
    const double low = low_ + gain * band;
    band_ = 2 * band - band_;
    low_ = 2 * low - low_;
    return {band, low};
  }

 private:
  double band_ = 0;
  double low_ = 0;
};

}  // namespace tools
