// Measurements of recorded sound. Full scale is 1.
#pragma once

#include <cstdint>
#include <span>

namespace tests {

double Rms(std::span<const std::int16_t> sound);
double Peak(std::span<const std::int16_t> sound);

// The amplitude of one frequency.
double Strength(std::span<const std::int16_t> sound, double hertz);

}  // namespace tests
