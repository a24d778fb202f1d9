// The three ways out of a game. Each returns when the player is ready for the main menu.
#pragma once

#include "ilvo/game.h"

namespace ilvo {

void GameOverScreen(Game& game);
void VictoryScreen(Game& game);
void AbortPrompt(Runtime& rt);

}  // namespace ilvo
