/*
 * Decides what the duck's position means in a frame: a hit, a collected item, a dodge or the final
 * ascent. Obstacles are tested first, and a hit ends the check, so that frame gives neither items
 * nor points. Otherwise items and dodges are settled, and past a fixed count CarryOut takes over
 * until the duck leaves the shaft at the top. All of this works on the shared round state, and the
 * returned Outcome tells the caller how to go on.
 */
#include "ilvo/collisions.h"

#include "ilvo/falling.h"
#include "ilvo/glide.h"
#include "ilvo/kinds.h"
#include "ilvo/prompts.h"

namespace ilvo {
namespace {

constexpr std::string_view HitTune = "o2f64d32";
constexpr std::string_view ExtraLifeTune = "o3c64d64c64";
constexpr std::string_view BonusTune = "o3d64c64d64";

constexpr int HitPenalty = 20;
constexpr int DodgesInABonus = 4;
// Both corners are included, so the box clears 43 by 50 pixels.
constexpr Point DuckEraseReach{42, 49};
constexpr Point HitOffset{-25, 3};

// Below the duck's top.
constexpr int ScoringRow = 25;
constexpr int CountingRow = 35;

// The ascent begins when the count reaches 141.
constexpr int LastCountBeforeCarryOut = 140;
// All falling things share framesPerStep, so at 1000 they practically stand still during the
// ascent.
constexpr int CarryOutFramesPerStep = 1000;
constexpr int CarryOutExtraLifeTimer = 5000;
constexpr int FramesPerLift = 8;
constexpr int ShaftMouth = 10;

// Parked and waiting things count too, so the very top of the shaft is full of unseen ones.
bool Touches(const RoundState& round, const FallingObject& thing, const FallingKind& kind) {
  // All four limits are exclusive. With the window {14, 40, 4, 45}, a thing touches from 13 pixels
  // left of the duck's corner to 39 right of it, and from 3 above to 44 below.
  const int across = thing.x - round.playerX;
  const int down = thing.y - round.playerY;
  const TouchWindow& window = kind.window;
  return -window.left < across && across < window.right && -window.above < down &&
         down < window.below;
}

void Collect(Game& game, const ItemKind& kind, std::string_view tune) {
  PlayTune(game, tune);
  RespawnItem(game, kind);
  DrawDuck(game);  // Erasing the item may have cut into it.
}

void CollectExtraLife(Game& game) {
  Collect(game, ExtraLife, ExtraLifeTune);
  // PrintLives shows one less than the count, so going from 5 lives to 6 changes the display from
  // 4 to 5.
  ++game.round.lives;
  PrintLives(game);
}

void CollectBonus(Game& game) {
  Collect(game, Bonus, BonusTune);
  game.round.score += DodgesInABonus * game.round.difficultyLevel;
  PrintScore(game);
}

void AwardDodge(Game& game) {
  game.round.score += game.round.difficultyLevel;
  PrintScore(game);
}

// An obstacle stays on one row for several frames, and the scored flag keeps it from paying again
// until Park clears it. The count has no such flag: at 7 frames a step, A1 adds 7 while it passes
// the counting row of a resting duck.
void JudgeDodges(Game& game) {
  RoundState& round = game.round;
  for (FallingObject& obstacle : round.obstacles) {
    if (obstacle.y != round.playerY + ScoringRow || obstacle.scored) continue;
    AwardDodge(game);
    obstacle.scored = true;
  }
  // Frames are counted, not passes, so that a game lasts about as long at every level.
  if (round.obstacles[A1].y == round.playerY + CountingRow) ++round.dodgeCount;
}

Outcome CarryOut(RoundState& round) {
  round.framesPerStep = CarryOutFramesPerStep;
  round.extraLifeItem.x = 0;  // Outside the shaft.
  // Set again in each frame of the ascent, so the timer cannot run down far enough to release the
  // item.
  round.extraLifeTimer = CarryOutExtraLifeTimer;
  if (round.playerY < ShaftMouth) return Outcome::Victory;
  // The upward glide is renewed every 8 frames, well before its 24 have run out, so the duck keeps
  // rising.
  if (++round.carryOutCounter == FramesPerLift) {
    round.glideCounter[Up] = GlideFrames;  // Unlike a key, this leaves a glide downwards running.
    round.carryOutCounter = 0;
  }
  return Outcome::GoOn;
}

}  // namespace

Outcome CheckCollisions(Game& game) {
  RoundState& round = game.round;
  for (const Obstacle name : ObstacleOrder) {
    const FallingKind& kind = ObstacleKinds[PairOf(name)].falling;
    if (Touches(round, round.obstacles[name], kind)) return Outcome::Hit;
  }
  if (Touches(round, round.extraLifeItem, ExtraLife.falling)) CollectExtraLife(game);
  if (Touches(round, round.bonusItem, Bonus.falling)) CollectBonus(game);
  JudgeDodges(game);
  return round.dodgeCount > LastCountBeforeCarryOut ? CarryOut(round) : Outcome::GoOn;
}

void OnHit(Game& game) {
  RoundState& round = game.round;
  PlayTune(game, HitTune);
  EraseBox(game, {round.playerX, round.playerY}, DuckEraseReach);
  DrawSprite(game, HitSprite, {round.playerX + HitOffset.x, round.playerY + HitOffset.y});
  --round.lives;
  // There is no floor at zero: a score of 15 becomes -5.
  round.score -= HitPenalty;
  // After the last life there is no wait, and the caller can go straight on to the end of the
  // game.
  if (round.lives > 0) WaitForOneOf(game.rt, {pc::Key::Space, pc::Key::Enter});
}

}  // namespace ilvo
