#pragma once

#include "ilvo/game.h"

namespace ilvo {

// Settles what the duck touches and what it has dodged, and carries it out after enough dodges.
Outcome CheckCollisions(Game& game);

// Shows the hit and takes a life. While any is left, it waits for Space or Enter.
void OnHit(Game& game);

}  // namespace ilvo
