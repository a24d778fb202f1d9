/*
 * Picks the arrow key for an automatic player by looking ahead. Steer compares places to either
 * side of the duck, and SafeTime tells how long each keeps it untouched if the obstacles fall on
 * at their present pace. The choice is made afresh from the round at each call, so nothing is
 * remembered between frames.
 */
#include "tests/ilvo/player.h"

#include <algorithm>
#include <cmath>

#include "ilvo/kinds.h"

namespace tests {
namespace {

// In pixels a frame.
constexpr double SideStepSpeed = 0.4;
constexpr double CarryOutSpeed = 3.0 / 8;

constexpr int Margin = 7;  // A glide cannot be stopped short.
constexpr int CarryOutFramesPerStep = 1000;
constexpr double Horizon = 500;

// How many frames the duck lasts if it heads for `target` and stays there.
double SafeTime(const ilvo::RoundState& round, int target) {
  const double closing =
      round.framesPerStep == CarryOutFramesPerStep ? CarryOutSpeed : 1.0 / round.framesPerStep;
  const auto placeAt = [&](double time) {
    const double reach = SideStepSpeed * time;
    return round.playerX + std::clamp<double>(target - round.playerX, -reach, reach);
  };
  double safe = Horizon;
  for (const ilvo::Obstacle name : ilvo::ObstacleOrder) {
    const ilvo::FallingObject& obstacle = round.obstacles[name];
    const ilvo::TouchWindow& window = ilvo::ObstacleKinds[PairOf(name)].falling.window;
    const double arrives = std::max(0.0, (round.playerY - window.above - obstacle.y) / closing);
    const double leaves = (round.playerY + window.below - obstacle.y) / closing;
    if (obstacle.inactive || leaves < 0) continue;
    // The duck may still be under way while the obstacle passes, so the whole stretch it covers in
    // that time has to be clear.
    const auto [least, most] = std::minmax({placeAt(arrives), placeAt(leaves)});
    if (least - window.left - Margin < obstacle.x && obstacle.x < most + window.right + Margin) {
      safe = std::min(safe, arrives);
    }
  }
  return safe;
}

}  // namespace

std::optional<pc::Keystroke> Steer(const ilvo::RoundState& round) {
  int best = round.playerX;
  double bestTime = SafeTime(round, best);
  for (int distance = 4; distance < 180 && bestTime < Horizon; distance += 4) {
    for (const int target : {round.playerX - distance, round.playerX + distance}) {
      // A target outside 60 to 245 gets 0, which can never beat bestTime, and on a tie the nearer
      // target stays.
      const double time = target >= 60 && target <= 245 ? SafeTime(round, target) : 0;
      if (time <= bestTime) continue;
      best = target;
      bestTime = time;
    }
  }
  if (best == round.playerX) return std::nullopt;
  return pc::ExtendedKey(best < round.playerX ? pc::Key::Left : pc::Key::Right);
}

}  // namespace tests
