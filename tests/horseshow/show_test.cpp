/*
 * Runs the whole show on a scripted PC and checks its screen, sound and output. The expected
 * screens are computed pixel by pixel from the picture data, shifted to where the horse or the
 * bubble should be at that moment. A second test runs the show without its module file.
 */
#include "horseshow/show.h"

#include <gmock/gmock.h>

#include "horseshow/data/bubble_picture.h"
#include "horseshow/data/horse_picture.h"
#include "tests/support/scripted_pc.h"
#include "tests/support/sound.h"
#include "tests/support/temporary_folder.h"

namespace tests {
namespace {

using horseshow::data::BubblePicture;
using horseshow::data::HorsePicture;

int PixelOf(pc::ByteView picture, int x, int y) { return picture[778 + y * 320 + x]; }

// Compares colours, since two palette entries are white.
bool Shows(const ScriptedPc& pc, const std::function<int(int, int)>& expected) {
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (pc.Dac(pc.Pixel(x, y)) != pc.Dac(expected(x, y))) return false;
    }
  }
  return true;
}

// The sliding block is columns 6 to 279 and rows 38 to 198 of the picture. With left at -100,
// screen column 0 shows picture column 106.
bool ShowsHorseAt(const ScriptedPc& pc, int left) {
  return Shows(pc, [&](int x, int y) {
    if (y < 38) return PixelOf(HorsePicture, x, y);
    return y < 199 && x >= left && x < left + 274 ? PixelOf(HorsePicture, x - left + 6, y) : 15;
  });
}

TEST(Horseshow, ShowsBothPicturesSlidesTheHorseAndPastesTheBubble) {
  ScriptedPc pc{horseshow::RunShow};
  pc.Type("x");
  EXPECT_EQ(pc.Row(4), "1. Sound Blaster");
  pc.Type("1");
  pc.Wait(800ms);
  EXPECT_TRUE(pc.Shows(BubblePicture));
  EXPECT_GT(Rms(pc.Listen(1s)), 0.02);
  EXPECT_TRUE(pc.Shows(HorsePicture));

  ASSERT_TRUE(pc.WaitUntil([&] { return ShowsHorseAt(pc, 200); }, 3s));
  // One pixel a frame: 300 frames take the block from 200 to -100, and 174 more to -274, where its
  // 274 columns are all off the screen.
  pc.Wait(300 * pc::FramePeriod);
  EXPECT_TRUE(ShowsHorseAt(pc, -100));

  pc.Wait(174 * pc::FramePeriod);
  pc.Type("not drawn");
  EXPECT_TRUE(Shows(pc, [](int x, int y) {
    // The cut starts at (38, 64) and lands at (10, 68), 178 columns wide and 71 rows high.
    if (x >= 10 && x < 188 && y >= 68 && y < 139) return PixelOf(BubblePicture, x + 28, y - 4);
    return y < 38 ? PixelOf(HorsePicture, x, y) : 15;
  }));

  // The twin gets no Enter, so it serves as the level against which the first PC must have dropped
  // to about half.
  ScriptedPc twin{horseshow::RunShow};
  twin.Type("x1");
  pc.Type("\r");
  pc.Wait(200ms);
  EXPECT_NEAR(pc.LoudnessBeside(twin, 50ms), 0.5, 0.1);
  EXPECT_EQ(pc.WaitForEnd(), 0);
  EXPECT_EQ(pc.host.output, "Onkohan tähän ketunhäntä haudattuna?\n");
}

TEST(Horseshow, RunsInSilenceWithoutItsModuleAndKeepsAnEarlyEnter) {
  const TemporaryFolder empty;
  ScriptedPc pc{horseshow::RunShow, {.folder = empty.Path()}};
  // Enter comes long before the show can end and has to be remembered, since no further key is
  // typed.
  pc.Type("3\r");
  EXPECT_EQ(Peak(pc.Listen(10s)), 0);
  EXPECT_TRUE(pc.InGraphics());
  EXPECT_EQ(pc.WaitForEnd(3s), 0);
  EXPECT_THAT(pc.host.warnings, testing::ElementsAre(testing::HasSubstr("lirpo.nva")));
}

}  // namespace
}  // namespace tests
