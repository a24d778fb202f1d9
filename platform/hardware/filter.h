#pragma once

#include <cmath>
#include <numbers>

#include "platform/host/host.h"

namespace pc {

// One section of a recursive filter, of the first or second order.
class Filter {
 public:
  static Filter HighPass(double hertz) {
    const double k = Warp(hertz);
    return {1 / (1 + k), -1 / (1 + k), 0, (k - 1) / (k + 1), 0};
  }

  static Filter LowPass(double hertz, double quality) {
    const double k = Warp(hertz);
    const double scale = 1 / (1 + k / quality + k * k);
    const double gain = k * k * scale;
    return {gain, 2 * gain, gain, 2 * (k * k - 1) * scale, (1 - k / quality + k * k) * scale};
  }

  double Next(double in) {
    // The offset keeps a fading state away from the denormal numbers, which are slow.
    const double out = b0_ * in + first_;
    first_ = b1_ * in - a1_ * out + second_;
    second_ = b2_ * in - a2_ * out + 1e-20;
    return out;
  }

 private:
  Filter(double b0, double b1, double b2, double a1, double a2)
      : b0_{b0}, b1_{b1}, b2_{b2}, a1_{a1}, a2_{a2} {}

  static double Warp(double hertz) { return std::tan(std::numbers::pi * hertz / SampleRate); }

  double b0_, b1_, b2_, a1_, a2_;
  double first_ = 0;
  double second_ = 0;
};

}  // namespace pc
