/*
 * Draws whole numbers from a Mersenne Twister, so that the same seed gives the same sequence
 * again.
 */
#pragma once

#include <cstdint>
#include <random>

namespace pc {

class Random {
 public:
  void Seed(std::int64_t seed) { engine_.seed(static_cast<std::uint32_t>(seed)); }

  // From 0 to `count` - 1.
  int Below(int count) { return static_cast<int>(std::uint64_t{engine_()} * count >> 32); }

 private:
  std::mt19937 engine_;
};

}  // namespace pc
