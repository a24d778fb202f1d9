// What sets the five kinds of falling thing apart.
#pragma once

#include <array>

#include "ilvo/game.h"

namespace ilvo {

// A thing touches the duck while its top-left pixel is less than this far from the duck's.
struct TouchWindow {
  int left = 0;
  int right = 0;
  int above = 0;
  int below = 0;
};

struct FallingKind {
  Sprite sprite{};
  int bottomLimit = 0;  // The largest y at which it is drawn.
  Point eraseReach;
  TouchWindow window;
};

struct ObstacleKind {
  FallingKind falling;
  RandomRange firstReleaseHeight;
  RandomRange releaseHeight;
};

struct ItemKind {
  FallingKind falling;
  RandomRange wait;
  FallingObject RoundState::*item = nullptr;
  int RoundState::*timer = nullptr;
};

inline constexpr RandomRange StartColumn{200, 60};

inline constexpr std::array<ObstacleKind, PairCount> ObstacleKinds{{
    {.falling = {ObstacleSpriteA, 185, {19, 14}, {14, 40, 4, 45}},
     .firstReleaseHeight = {114, 70},
     .releaseHeight = {120, 64}},
    {.falling = {ObstacleSpriteB, 185, {9, 14}, {8, 41, 4, 45}},
     .firstReleaseHeight = {100, 84},
     .releaseHeight = {120, 64}},
    {.falling = {ObstacleSpriteC, 182, {17, 17}, {16, 41, 7, 45}},
     .firstReleaseHeight = {100, 84},
     .releaseHeight = {120, 61}},
}};

inline constexpr ItemKind ExtraLife{
    .falling = {ExtraLifeSprite, 177, {18, 22}, {17, 41, 17, 45}},
    .wait = {8000, 4000},
    .item = &RoundState::extraLifeItem,
    .timer = &RoundState::extraLifeTimer,
};

inline constexpr ItemKind Bonus{
    .falling = {BonusSprite, 181, {18, 18}, {17, 41, 13, 45}},
    .wait = {700, 300},
    .item = &RoundState::bonusItem,
    .timer = &RoundState::bonusTimer,
};

// In which they move and are drawn.
inline constexpr std::array ObstacleOrder{A1, B1, B2, A2, C1, C2};

}  // namespace ilvo
