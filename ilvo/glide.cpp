/*
 * Turns key presses into short glides of the duck. Each direction has a countdown in the round:
 * StartGlide sets it, CountGlidesDown lowers it, and ApplyGlide moves the duck by a pixel at
 * certain values. Glides on the two axes run independently, so together they give diagonal
 * movement.
 */
#include "ilvo/glide.h"

#include <algorithm>

#include "ilvo/prompts.h"

namespace ilvo {
namespace {

// The values of a glide's counter at which the duck moves.
constexpr std::array MovingFrames{GlideFrames, 21, 17, 12, 6, 1};

struct Arrow {
  Direction direction{};
  char scanCode = 0;
  Point step;
};

constexpr std::array Arrows{
    Arrow{Left, pc::Key::Left, {-1, 0}},
    Arrow{Right, pc::Key::Right, {1, 0}},
    Arrow{Up, pc::Key::Up, {0, -1}},
    Arrow{Down, pc::Key::Down, {0, 1}},
};

}  // namespace

void StartGlide(RoundState& round, Direction direction) {
  round.glideCounter[direction] = GlideFrames;
  // Without this, the old glide would go on pulling the duck back.
  round.glideCounter[Opposite(direction)] = 0;
}

void CountGlidesDown(RoundState& round) {
  // A counter rests at 0, which is not a moving value, so a finished glide has no further effect.
  for (int& counter : round.glideCounter) counter = std::max(counter - 1, 0);
}

void ApplyGlide(RoundState& round) {
  for (const Arrow& arrow : Arrows) {
    const int counter = round.glideCounter[arrow.direction];
    // From 24 the moves come after gaps of 3, 4, 5, 6 and 5 counts.
    if (std::count(MovingFrames.begin(), MovingFrames.end(), counter) == 0) continue;
    round.playerX += arrow.step.x;
    round.playerY += arrow.step.y;
  }
}

Outcome ReadKeys(Game& game) {
  const std::optional<pc::Keystroke> key = RtReadKey(game.rt);
  if (!key) return Outcome::GoOn;
  for (const Arrow& arrow : Arrows) {
    if (*key == pc::ExtendedKey(arrow.scanCode)) StartGlide(game.round, arrow.direction);
  }
  if (key->character == pc::Key::Escape) return Outcome::Abort;
  // The wait holds up the whole round, which is what makes the pause.
  if (key->character == 'p' || key->character == 'P') WaitForKey(game.rt);
  return Outcome::GoOn;
}

}  // namespace ilvo
