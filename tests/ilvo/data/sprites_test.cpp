// What a round relies on in the sprites that it cuts out of the built title picture.
#include <gmock/gmock.h>

#include <algorithm>

#include "tools/support/tool.h"

namespace ilvo {
namespace {

using testing::Each;

constexpr int HeaderSize = 7;
constexpr int ScreenWidth = 320;

struct Area {
  int left, top, right, bottom;

  Area Row(int y) const { return {left, y, right, y}; }
  Area Column(int x) const { return {x, top, x, bottom}; }
};

constexpr Area Duck{210, 152, 250, 199};
constexpr Area Hit{182, 6, 268, 42};
constexpr Area ObstacleA{235, 76, 252, 88};
constexpr Area ObstacleB{246, 138, 255, 152};
constexpr Area ObstacleC{202, 118, 220, 135};
constexpr Area ExtraLife{244, 101, 262, 123};
constexpr Area Bonus{200, 60, 218, 78};
constexpr Area LeftColumnTop{168, 59, 173, 176};
constexpr Area LeftColumnBottom{168, 88, 173, 149};
constexpr Area RightColumnTop{290, 58, 295, 175};
constexpr Area RightColumnBottom{290, 87, 295, 162};

class Sprites : public testing::Test {
 protected:
  pc::Bytes Pixels(const Area& area) const {
    pc::Bytes pixels;
    for (int y = area.top; y <= area.bottom; ++y) {
      for (int x = area.left; x <= area.right; ++x) {
        pixels.push_back(file_.at(HeaderSize + y * ScreenWidth + x));
      }
    }
    return pixels;
  }

 private:
  pc::Bytes file_ = tools::ReadFile(GAME_PICTURE);
};

// The renderer passes over a broken reference without a word.
TEST_F(Sprites, EachFillsMuchOfItsRectangle) {
  for (const Area& sprite : {Duck, Hit, ObstacleA, ObstacleB, ObstacleC, ExtraLife, Bonus}) {
    const pc::Bytes pixels = Pixels(sprite);
    EXPECT_LT(std::ranges::count(pixels, 0), std::ssize(pixels) * 3 / 5) << "row " << sprite.top;
  }
}

// Nothing is erased: a moving sprite wipes its last image with its own empty edge.
TEST_F(Sprites, LeaveNoTrails) {
  for (const Area& sprite : {Duck, ObstacleA, ObstacleB, ObstacleC, ExtraLife, Bonus}) {
    EXPECT_THAT(Pixels(sprite.Row(sprite.top)), Each(0)) << "row " << sprite.top;
  }
  EXPECT_THAT(Pixels(Duck.Row(Duck.bottom)), Each(0));
  EXPECT_THAT(Pixels(Duck.Column(Duck.left)), Each(0));
  EXPECT_THAT(Pixels(Duck.Column(Duck.right)), Each(0));
  EXPECT_THAT(Pixels(ObstacleC.Column(ObstacleC.right)), Each(0)) << "its erase box is one short";
}

TEST_F(Sprites, ColumnsRollVisiblyAndWithoutASeam) {
  constexpr int Overlap = 3;
  for (const auto& [upper, lower] :
       {std::pair{LeftColumnTop, LeftColumnBottom}, std::pair{RightColumnTop, RightColumnBottom}}) {
    for (int row = 0; row < Overlap; ++row) {
      EXPECT_EQ(Pixels(upper.Row(upper.bottom + 1 - Overlap + row)),
                Pixels(lower.Row(lower.top + row)));
    }
    EXPECT_EQ(Pixels(lower.Row(lower.bottom + 1)), Pixels(upper.Row(upper.top))) << "the wrap";
    EXPECT_NE(Pixels(upper.Row(upper.top)), Pixels(upper.Row(upper.top + 1)));
  }
}

}  // namespace
}  // namespace ilvo
