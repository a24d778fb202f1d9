// A round is the stretch of play between two hits.
#pragma once

#include "ilvo/game.h"

namespace ilvo {

// Glides, step counts, `scored` flags and the extra life's timer run on from the round before.
void StartRound(Game& game);

Outcome RunFrame(Game& game);

// Round after round, until one of the three end screens has been left.
void PlayRounds(Game& game);

}  // namespace ilvo
