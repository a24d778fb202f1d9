// What takes the whole screen until a key is pressed. That key is thrown away.
#pragma once

#include "adventure/game_screen.h"
#include "platform/services/pc.h"

namespace adventure {

// Ends in text mode with the system font.
void ShowOpeningPicture(pc::Pc& pc);

// These two end with the same page back on the screen, over new proposals.
void ShowCoffeePicture(pc::Pc& pc, GameScreen& screen);
void PlayFigureAnimation(pc::Pc& pc, GameScreen& screen);

}  // namespace adventure
