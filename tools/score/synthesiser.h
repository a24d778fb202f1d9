// Makes the sample of a note or a chord from a recipe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/score/recipe.h"
#include "tools/score/score.h"

namespace tools::score {

// A module plays a sample at this rate when the note's period is 214.
inline constexpr double SampleRate = 3546895.0 / 214;

// Both lengths are even, as a module counts in words.
struct Sample {
  std::vector<std::int8_t> points;
  std::size_t loopLength = 0;  // The loop is the end of the sample. A sound that dies has none.
};

// The sample fills the eight bits, unless the recipe gives no sound at these pitches.
Sample Synthesise(const Recipe& recipe, const Pitches& pitches);

}  // namespace tools::score
