#pragma once

#include <array>

#include "ilvo/runtime/graphics.h"

namespace ilvo {

enum Sprite {
  DuckSprite,
  HitSprite,
  ObstacleSpriteA,
  ObstacleSpriteB,
  ObstacleSpriteC,
  ExtraLifeSprite,
  BonusSprite,
  LeftColumnTop,
  RightColumnTop,
  RightColumnBottom,
  LeftColumnBottom,
  SpriteCount,
};

// Where the title picture holds each of them.
inline constexpr std::array<Rectangle, SpriteCount> SpriteTable{{
    {210, 152, 250, 199},  // DuckSprite
    {182, 6, 268, 42},     // HitSprite
    {235, 76, 252, 88},    // ObstacleSpriteA
    {246, 138, 255, 152},  // ObstacleSpriteB
    {202, 118, 220, 135},  // ObstacleSpriteC
    {244, 101, 262, 123},  // ExtraLifeSprite
    {200, 60, 218, 78},    // BonusSprite
    {168, 59, 173, 176},   // LeftColumnTop
    {290, 58, 295, 175},   // RightColumnTop
    {290, 87, 295, 162},   // RightColumnBottom
    {168, 88, 173, 149},   // LeftColumnBottom
}};

}  // namespace ilvo
