// The program's whole state, and the small things that every part of a round does with it.
#pragma once

#include <array>
#include <string_view>

#include "ilvo/round_state.h"
#include "ilvo/runtime/graphics.h"
#include "ilvo/runtime/runtime.h"
#include "ilvo/sprites.h"

namespace ilvo {

struct Game {
  explicit Game(pc::Pc& pc) : rt{pc} {}

  Runtime rt;
  RoundState round;
  std::array<Image, SpriteCount> sprites;
};

// How a frame ends.
enum class Outcome { GoOn, Hit, Victory, Abort };

struct RandomRange {
  int count = 0;
  int least = 0;
};

int RandomWhole(Runtime& rt, RandomRange range);

// Holds the game to two frames in each frame of the display.
void WaitForNextFrame(Runtime& rt);

// In the background, and only when the sound is on.
void PlayTune(Game& game, std::string_view tune);

void DrawSprite(Game& game, Sprite sprite, Point topLeft);
void DrawDuck(Game& game);
// `reach` leads from the top-left pixel to the bottom-right one.
void EraseBox(Game& game, Point topLeft, Point reach);

void PrintScore(Game& game);
void PrintLives(Game& game);

}  // namespace ilvo
