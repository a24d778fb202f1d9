#pragma once

#include "ilvo/game.h"

namespace ilvo {

// Asks for the level, shows the title picture until a key comes, and readies the first round.
void ChooseLevelAndLoad(Game& game);

}  // namespace ilvo
