// What a round relies on in the sprites that it cuts out of the built title picture.
#include "ilvo/sprites.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "tools/support/tool.h"

namespace ilvo {
namespace {

using testing::Each;

constexpr int HeaderSize = 7;

// Right and bottom belong to the rectangle, so equal edges give a line one pixel thick.
Rectangle Row(const Rectangle& area, int y) { return {area.left, y, area.right, y}; }
Rectangle Column(const Rectangle& area, int x) { return {x, area.top, x, area.bottom}; }

class Sprites : public testing::Test {
 protected:
  pc::Bytes Pixels(const Rectangle& area) const {
    pc::Bytes pixels;
    for (int y = area.top; y <= area.bottom; ++y) {
      for (int x = area.left; x <= area.right; ++x) {
        // A rectangle that runs past the end of the file throws here instead of reading stray
        // memory.
        pixels.push_back(file_.at(HeaderSize + y * pc::GraphicsWidth + x));
      }
    }
    return pixels;
  }

 private:
  pc::Bytes file_ = tools::ReadFile(GAME_PICTURE);
};

// The renderer passes over a broken reference without a word.
TEST_F(Sprites, EachFillsMuchOfItsRectangle) {
  for (const Rectangle& sprite : SpriteTable) {
    const pc::Bytes pixels = Pixels(sprite);
    // An entry that points at an empty area has too many zeros: of 100 pixels, 59 may be zero but
    // not 60.
    EXPECT_LT(std::ranges::count(pixels, 0), std::ssize(pixels) * 3 / 5) << "row " << sprite.top;
  }
}

// Nothing is erased: a moving sprite wipes its last image with its own empty edge.
TEST_F(Sprites, LeaveNoTrails) {
  for (const Sprite name : {DuckSprite, ObstacleSpriteA, ObstacleSpriteB, ObstacleSpriteC,
                            ExtraLifeSprite, BonusSprite}) {
    const Rectangle& sprite = SpriteTable[name];
    EXPECT_THAT(Pixels(Row(sprite, sprite.top)), Each(0)) << "row " << sprite.top;
  }
  // The duck needs all four edges empty; the loop above has covered its top row.
  const Rectangle& duck = SpriteTable[DuckSprite];
  EXPECT_THAT(Pixels(Row(duck, duck.bottom)), Each(0));
  EXPECT_THAT(Pixels(Column(duck, duck.left)), Each(0));
  EXPECT_THAT(Pixels(Column(duck, duck.right)), Each(0));
  const Rectangle& obstacleC = SpriteTable[ObstacleSpriteC];
  EXPECT_THAT(Pixels(Column(obstacleC, obstacleC.right)), Each(0)) << "its erase box is one short";
}

TEST_F(Sprites, ColumnsRollVisiblyAndWithoutASeam) {
  constexpr int Overlap = 3;
  for (const auto& [upperPiece, lowerPiece] :
       {std::pair{LeftColumnTop, LeftColumnBottom}, std::pair{RightColumnTop, RightColumnBottom}}) {
    const Rectangle& upper = SpriteTable[upperPiece];
    const Rectangle& lower = SpriteTable[lowerPiece];
    for (int row = 0; row < Overlap; ++row) {
      // The last three rows of the upper piece must repeat the first three of the lower one: row
      // bottom - 2 matches top, and bottom matches top + 2.
      EXPECT_EQ(Pixels(Row(upper, upper.bottom + 1 - Overlap + row)),
                Pixels(Row(lower, lower.top + row)));
    }
    // The row just after the lower piece equals the upper piece's first, so the pattern can start
    // over without a jump.
    EXPECT_EQ(Pixels(Row(lower, lower.bottom + 1)), Pixels(Row(upper, upper.top))) << "the wrap";
    // Two equal rows here would hide a roll by one row.
    EXPECT_NE(Pixels(Row(upper, upper.top)), Pixels(Row(upper, upper.top + 1)));
  }
}

}  // namespace
}  // namespace ilvo
