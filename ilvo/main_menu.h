#pragma once

#include "ilvo/game.h"

namespace ilvo {

// Every game, the story and a withdrawn wish to quit lead back here.
[[noreturn]] void MainMenu(Game& game);

}  // namespace ilvo
