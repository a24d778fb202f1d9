/*
 * Moves the obstacles, the two items and the side columns down the shaft. A thing is either
 * falling or parked at the top as inactive: Fall draws and advances it, Park erases it and gives
 * it a new column. An obstacle is set free by its partner in the pair, an item by its timer. The
 * speed comes from the round's framesPerStep, which each thing and column compares with a step
 * counter of its own.
 */
#include "ilvo/falling.h"

namespace ilvo {
namespace {

constexpr int ReleaseBelow = 10;

struct SideColumn {
  Rectangle strip;  // One pixel wider than its sprites.
  Sprite upperPiece{};
  Sprite lowerPiece{};
  int lowerPieceY = 0;
  // Points to the counter in the round, because this table is constant and cannot count for
  // itself.
  int RoundState::*counter = nullptr;
};

constexpr std::array<SideColumn, 2> SideColumns{{
    {{53, 23, 59, 199}, LeftColumnTop, LeftColumnBottom, 138, &RoundState::leftColumnCounter},
    {{287, 9, 293, 199}, RightColumnTop, RightColumnBottom, 124, &RoundState::rightColumnCounter},
}};

// Counts a frame, and returns whether that completes a step.
bool StepIsDue(const RoundState& round, int& counter) {
  // The test is for equality, so framesPerStep may be raised during a round, but a counter already
  // at or past a lowered value would run on without a step. At 3 frames a step, every third call
  // returns true.
  if (++counter != round.framesPerStep) return false;
  counter = 0;
  return true;
}

bool HasLanded(const FallingObject& thing, const FallingKind& kind) {
  // With a limit of 185, a thing is last drawn at 185 and lands at 186.
  return !thing.inactive && thing.y > kind.bottomLimit;
}

// The old image is never erased: the blank top row wipes the image one step above.
void Fall(Game& game, FallingObject& thing, const FallingKind& kind) {
  if (thing.inactive) return;
  // The step follows the drawing, so y can be one row below the image. Park then erases from that
  // row down, and the row left above it is the image's blank top row.
  DrawSprite(game, kind.sprite, {thing.x, thing.y});
  if (StepIsDue(game.round, thing.stepCount)) ++thing.y;
}

void Park(Game& game, FallingObject& thing, const FallingKind& kind) {
  // The box must be erased before x and y change, as they still tell where the image is.
  EraseBox(game, {thing.x, thing.y}, kind.eraseReach);
  thing.x = RandomWhole(game.rt, StartColumn);
  thing.y = 0;
  thing.inactive = true;
  thing.scored = false;
}

void ReleasePartner(Game& game, Obstacle name) {
  const Pair pair = PairOf(name);
  game.round.obstacles[PartnerOf(name)].inactive = false;
  // A range of {120, 64} gives 64 to 183. If the new height is again above the obstacle, this runs
  // once more in the next frame, which does nothing to a partner that is already falling.
  game.round.releaseHeight[pair] = RandomWhole(game.rt, ObstacleKinds[pair].releaseHeight);
}

void UpdateObstacle(Game& game, Obstacle name) {
  FallingObject& obstacle = game.round.obstacles[name];
  if (obstacle.inactive) return;
  if (game.round.releaseHeight[PairOf(name)] < obstacle.y) ReleasePartner(game, name);

  const FallingKind& kind = ObstacleKinds[PairOf(name)].falling;
  if (!HasLanded(obstacle, kind)) return Fall(game, obstacle, kind);
  Park(game, obstacle, kind);
  // Frees the partner even if no release height was passed, so a pair does not end up with both of
  // its obstacles parked.
  game.round.obstacles[PartnerOf(name)].inactive = false;
}

void RespawnBonus(Game& game) { RespawnItem(game, Bonus); }

void Roll(Runtime& rt, const Rectangle& strip) {
  const auto [left, top, right, bottom] = strip;
  // Both parts are captured before either is drawn, since each drawing overwrites pixels of the
  // other. In the left strip, row 199 goes to row 23, and rows 23 to 198 move down by one.
  const Image lastRow = RtCaptureImage(rt, {left, bottom, right, bottom});
  const Image rest = RtCaptureImage(rt, {left, top, right, bottom - 1});
  RtDrawImage(rt, {left, top}, lastRow);
  RtDrawImage(rt, {left, top + 1}, rest);
}

}  // namespace

// Roll turns the pixels it finds on the screen, so the columns have to be drawn before they can
// move.
void DrawColumns(Game& game) {
  for (const SideColumn& column : SideColumns) {
    DrawSprite(game, column.upperPiece, {column.strip.left, column.strip.top});
    DrawSprite(game, column.lowerPiece, {column.strip.left, column.lowerPieceY});
  }
}

void RunItemTimer(RoundState& round, const ItemKind& kind) {
  FallingObject& item = round.*kind.item;
  int& timer = round.*kind.timer;
  // The timer stands still while the item falls. A wait of 300 is over after 291 calls, at 9, and
  // it stays there until RespawnItem sets a new one.
  if (item.inactive) --timer;
  if (timer < ReleaseBelow) item.inactive = false;
}

void UpdateObstacles(Game& game) {
  for (const Obstacle name : ObstacleOrder) UpdateObstacle(game, name);
}

void UpdateExtraLife(Game& game) {
  if (HasLanded(game.round.extraLifeItem, ExtraLife.falling)) return RespawnItem(game, ExtraLife);
  Fall(game, game.round.extraLifeItem, ExtraLife.falling);
}

void UpdateBonusAndColumns(Game& game) {
  RoundState& round = game.round;
  // In the frame in which the bonus lands, the columns neither count nor roll.
  if (HasLanded(round.bonusItem, Bonus.falling)) return RespawnBonus(game);
  Fall(game, round.bonusItem, Bonus.falling);
  for (const SideColumn& column : SideColumns) {
    if (StepIsDue(round, round.*column.counter)) Roll(game.rt, column.strip);
  }
}

void RespawnItem(Game& game, const ItemKind& kind) {
  Park(game, game.round.*kind.item, kind.falling);
  // Without a new timer the old low value would release the item again at once. The bonus waits
  // 300 to 999, the extra life 4000 to 11999.
  game.round.*kind.timer = RandomWhole(game.rt, kind.wait);
}

}  // namespace ilvo
