/*
 * Plays the game as rounds made of frames. PlayRounds starts a round whenever the last one ended
 * in a hit, and hands over to an end screen on victory, on abort or when no lives are left. Within
 * a round, RunFrame is repeated until it reports something other than GoOn. The functions share
 * the RoundState in Game, and StartRound must have filled it before the first frame runs.
 */
#include "ilvo/round.h"

#include <algorithm>

#include "ilvo/collisions.h"
#include "ilvo/end_screens.h"
#include "ilvo/falling.h"
#include "ilvo/glide.h"
#include "ilvo/runtime/screen.h"

namespace ilvo {
namespace {

constexpr Point DuckStart{140, 110};
// For the duck's top-left pixel. It stops at the top and the bottom, and bounces off the sides.
constexpr Rectangle DuckRange{60, 3, 245, 137};

// Left at its defaults, a thing is parked at the top.
struct Start {
  int y = 0;
  bool inactive = true;
};

constexpr Start Parked;
// In the order of the Obstacle names, so A1, B1 and C1 start active at heights 0, 70 and 50, while
// the second of each pair is parked.
constexpr std::array<Start, ObstacleCount> ObstacleStarts{
    {{0, false}, Parked, {70, false}, Parked, {50, false}, Parked}};

void Place(Runtime& rt, FallingObject& thing, Start start) {
  thing.x = RandomWhole(rt, StartColumn);
  thing.y = start.y;
  thing.inactive = start.inactive;
}

// The part of a frame that a bounce leaves out.
Outcome RunShaft(Game& game) {
  UpdateObstacles(game);
  UpdateExtraLife(game);
  UpdateBonusAndColumns(game);
  const Outcome outcome = CheckCollisions(game);
  // Keys are read only if the collisions let play go on, so a hit or a victory in the same frame
  // comes before an abort.
  return outcome == Outcome::GoOn ? ReadKeys(game) : outcome;
}

Outcome PlayRound(Game& game) {
  StartRound(game);
  for (;; WaitForNextFrame(game.rt)) {
    // The first frame runs at once, as the wait stands between frames. The frame that ends the
    // round is not followed by one.
    if (const Outcome outcome = RunFrame(game); outcome != Outcome::GoOn) return outcome;
  }
}

}  // namespace

void StartRound(Game& game) {
  Runtime& rt = game.rt;
  RoundState& round = game.round;
  RtClearScreen(rt);
  PrintScore(game);
  PrintLives(game);

  // The random draws in this function come from one sequence, so changing their order changes the
  // layout that a given seed produces.
  round.bonusTimer = RandomWhole(rt, Bonus.wait);
  for (int name = A1; name < ObstacleCount; ++name) {
    Place(rt, round.obstacles[name], ObstacleStarts[name]);
  }
  Place(rt, round.extraLifeItem, Parked);
  Place(rt, round.bonusItem, Parked);
  for (const Pair pair : {PairB, PairA, PairC}) {
    round.releaseHeight[pair] = RandomWhole(rt, ObstacleKinds[pair].firstReleaseHeight);
  }

  round.playerX = DuckStart.x;
  round.playerY = DuckStart.y;
  round.leftColumnCounter = 0;
  round.rightColumnCounter = 0;
  DrawColumns(game);
}

Outcome RunFrame(Game& game) {
  RoundState& round = game.round;
  RunItemTimer(round, ExtraLife);
  RunItemTimer(round, Bonus);
  CountGlidesDown(round);
  // Only the height is held in range here. The column may pass its limits, which is what sets off
  // a bounce below.
  round.playerY = std::clamp(round.playerY, DuckRange.top, DuckRange.bottom);
  DrawDuck(game);

  // The limits themselves still belong to the shaft: a duck at 245 plays a normal frame, and one
  // at 246 is sent back to the left.
  if (round.playerX > DuckRange.right) {
    StartGlide(round, Left);
  } else if (round.playerX < DuckRange.left) {
    StartGlide(round, Right);
  } else if (const Outcome outcome = RunShaft(game); outcome != Outcome::GoOn) {
    // Leaves before ApplyGlide, so the duck's position stays as it was when the outcome was found.
    return outcome;
  }
  ApplyGlide(round);
  return Outcome::GoOn;
}

void PlayRounds(Game& game) {
  while (game.round.lives > 0) {
    const Outcome outcome = PlayRound(game);
    if (outcome == Outcome::Victory) return VictoryScreen(game);
    if (outcome == Outcome::Abort) return AbortPrompt(game.rt);
    OnHit(game);
  }
  GameOverScreen(game);
}

}  // namespace ilvo
