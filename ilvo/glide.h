// No key moves the duck itself. It starts a glide: six pixels at widening intervals.
#pragma once

#include "ilvo/game.h"

namespace ilvo {

inline constexpr int GlideFrames = 24;

// Cancels a glide in the opposite direction, but none on the other axis.
void StartGlide(RoundState& round, Direction direction);
void CountGlidesDown(RoundState& round);
void ApplyGlide(RoundState& round);

// Takes at most one key, and waits only in a pause.
Outcome ReadKeys(Game& game);

}  // namespace ilvo
