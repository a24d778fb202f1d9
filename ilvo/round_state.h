#pragma once

#include <array>

namespace ilvo {

struct FallingObject {
  int x = 0;  // Of the sprite's top-left pixel.
  int y = 0;
  bool inactive = false;  // Parked or waiting: neither drawn nor moved, but it can be touched.
  int stepCount = 0;
  bool scored = false;  // This fall of an obstacle has earned its points.
};

enum Obstacle { A1, A2, B1, B2, C1, C2, ObstacleCount };
enum Pair { PairA, PairB, PairC, PairCount };
enum Direction { Left, Right, Up, Down, DirectionCount };

constexpr Pair PairOf(Obstacle obstacle) { return static_cast<Pair>(obstacle / 2); }
constexpr Obstacle PartnerOf(Obstacle obstacle) { return static_cast<Obstacle>(obstacle ^ 1); }
constexpr Direction Opposite(Direction direction) { return static_cast<Direction>(direction ^ 1); }

// Every value of the game in progress. All times are counted in frames.
struct RoundState {
  int score = 0;
  int lives = 0;  // With the one in play.
  int difficultyLevel = 0;
  int framesPerStep = 0;
  bool soundOn = false;

  int playerX = 0;
  int playerY = 0;
  std::array<int, DirectionCount> glideCounter{};

  std::array<FallingObject, ObstacleCount> obstacles{};
  std::array<int, PairCount> releaseHeight{};  // Falling past it, an obstacle starts its partner.
  FallingObject extraLifeItem;
  FallingObject bonusItem;
  int extraLifeTimer = 0;
  int bonusTimer = 0;

  int dodgeCount = 0;
  int carryOutCounter = 0;
  int leftColumnCounter = 0;
  int rightColumnCounter = 0;
};

}  // namespace ilvo
