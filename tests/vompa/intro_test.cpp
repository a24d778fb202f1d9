/*
 * Runs the whole intro on a scripted PC and follows it through its colours, frame memory and
 * clock. Each wait takes up the show where the last one left it, so the expectations within a test
 * must stand in the order of the show. Steps paced by the monitor are checked to the frame, while
 * pauses counted in clock ticks get a range.
 */
#include "vompa/intro.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/support/scripted_pc.h"
#include "vompa/pictures.h"

namespace tests {
namespace {

using Rgb = ScriptedPc::Rgb;

constexpr Rgb Black{0, 0, 0};
constexpr Rgb Red{63, 0, 0};
constexpr Rgb White{63, 63, 63};
// A tick lasts 65,536 timer clocks and a frame 17,024, so a tick is about 3.85 frames.
constexpr double FramesPerTick = 65'536.0 / 17'024;

class Vompa : public testing::Test {
 protected:
  // Waits until it comes true, and gives the number of frames that this took.
  int FramesUntil(const ScriptedPc::Condition& condition) {
    const pc::Ticks start = pc.Now();
    EXPECT_TRUE(pc.WaitUntil(condition));
    return static_cast<int>((pc.Now() - start) / pc::FramePeriod);
  }
  int FramesUntil(int colour, Rgb levels) {
    return FramesUntil([&] { return pc.Dac(colour) == levels; });
  }
  int FramesUntil(vompa::Picture picture) {
    return FramesUntil([&] { return Shows(picture); });
  }

  // A wait of `ticks` lasts up to a tick longer. Its last, broken frame is not counted.
  static auto IsTicksAndFrames(int ticks, int frames) {
    // For 6 ticks and 3 frames this allows 26 to 29: six ticks are 23 whole frames and seven are
    // 26, with 3 added to each.
    return testing::AllOf(testing::Ge(static_cast<int>(ticks * FramesPerTick) + frames),
                          testing::Le(static_cast<int>((ticks + 1) * FramesPerTick) + frames));
  }

  // With nothing in the rows below it.
  bool Shows(vompa::Picture picture) const {
    pc::Bytes blocks{pictures[picture].begin(), pictures[picture].end()};
    // Fills up with zeros to the 58 rows of the frame, so that remains of an earlier picture fail
    // the comparison.
    blocks.resize(58 * pc::BlockColumns);
    return pc.host.frame.memory == blocks;
  }

  auto PixelsOf(int colour) const {
    return std::count(pc.host.frame.memory.begin(), pc.host.frame.memory.end(), colour);
  }

  void ExpectBlack(int first, int last) const {
    for (int colour = first; colour <= last; ++colour) EXPECT_EQ(pc.Dac(colour), Black) << colour;
  }

  const vompa::Pictures pictures;
  ScriptedPc pc{pc::AsProgram(vompa::RunIntro)};
};

TEST_F(Vompa, WhiteRingsCloseInAndRedOnesOpenOutToTheEdge) {
  FramesUntil([&] { return PixelsOf(1) > 0; });
  // The outline of a box of 318 by 198 pixels, one pixel inside the screen. Each further ring is
  // two rows lower, so 99 rings fill the box, 98 of them after this one.
  EXPECT_EQ(PixelsOf(1), 2 * 318 + 2 * 196);
  EXPECT_EQ(pc.Dac(1), White);
  // The last two rings fall on what is white already.
  EXPECT_EQ(FramesUntil([&] { return PixelsOf(1) == 318 * 198; }), 98);
  EXPECT_EQ(pc.Pixel(0, 0), 0);
  EXPECT_THAT(FramesUntil([&] { return pc.Pixel(160, 100) == 2; }), IsTicksAndFrames(6, 3));
  EXPECT_EQ(FramesUntil([&] { return PixelsOf(2) == 320 * 200; }), 100);
  EXPECT_EQ(pc.Dac(2), Red);
  // The fade is caught at level 1, since the title takes the place of the red a frame later.
  EXPECT_EQ(FramesUntil(2, {1, 0, 0}), 63);
  EXPECT_EQ(FramesUntil(vompa::TitlePicture), 1);
}

TEST_F(Vompa, TheLinesOfTheTitleAndTheMottoFadeInOneByOne) {
  FramesUntil(vompa::TitlePicture);
  ExpectBlack(0, 4);
  // A fade takes 64 frames, so level 31 is reached after 32 and level 63 after 32 more.
  EXPECT_EQ(FramesUntil(1, {31, 0, 0}), 32);
  EXPECT_EQ(FramesUntil(1, Red), 32);
  EXPECT_EQ(FramesUntil(2, {0, 63, 0}), 64);
  EXPECT_EQ(FramesUntil(3, {0, 0, 63}), 64);
  EXPECT_EQ(FramesUntil(4, {63, 0, 63}), 64);

  EXPECT_THAT(FramesUntil(vompa::MottoPicture), IsTicksAndFrames(18, 0));
  ExpectBlack(0, 6);
  for (int line = 1; line <= 4; ++line) EXPECT_EQ(FramesUntil(line, White), 64);
  EXPECT_THAT(FramesUntil(5, {31, 31, 31}), IsTicksAndFrames(8, 32));
  // Colours 5 and 6 rise together, so both are halfway in the same frame.
  EXPECT_EQ(pc.Dac(6), (Rgb{31, 0, 0}));
  EXPECT_EQ(FramesUntil(5, White), 32);
  EXPECT_EQ(pc.Dac(6), Red);
  EXPECT_THAT(FramesUntil([&] { return PixelsOf(5) == 0; }), IsTicksAndFrames(50, 0));
}

TEST_F(Vompa, TheFiguresTakeSixteenTurns) {
  FramesUntil(vompa::FigureFrame1);
  EXPECT_THAT((std::array{pc.Dac(1), pc.Dac(2), pc.Dac(3)}),
              testing::ElementsAre(White, Red, Rgb{25, 15, 0}));
  // The first frame of the first turn is up already, so the loop covers what lies between the
  // sixteen showings of that frame.
  for (int turn = 1; turn < 16; ++turn) {
    EXPECT_THAT(FramesUntil(vompa::FigureFrame2), IsTicksAndFrames(2, 1));
    EXPECT_THAT(FramesUntil(vompa::FigureFrame1), IsTicksAndFrames(2, 1));
  }
  // The message replaces the last frame before the monitor gets to it.
  EXPECT_THAT(FramesUntil(vompa::MessagePicture), IsTicksAndFrames(2, 1));
}

TEST_F(Vompa, TheMessageLightsUpLetterByLetterAndFadesAsOne) {
  FramesUntil(vompa::MessagePicture);
  ExpectBlack(0, 255);
  for (int colour = 1; colour <= 19; ++colour) EXPECT_EQ(FramesUntil(colour, Red), 73) << colour;
  EXPECT_THAT(FramesUntil(19, {1, 0, 0}), IsTicksAndFrames(80, 63));
  // Colour 1 was lit first and colour 19 last, so equal levels show that they fade together.
  EXPECT_EQ(pc.Dac(1), (Rgb{1, 0, 0}));
  EXPECT_EQ(FramesUntil([&] { return !pc.InGraphics(); }), 1);
}

TEST_F(Vompa, NoKeyKeepsItFromEndingAfter47SecondsWithItsSentence) {
  // Escape, Ctrl+C and the other keys are typed at the outset and must not shorten the show.
  pc.Type("\x1B\x03 q\r");
  ASSERT_TRUE(pc.WaitForText("Se parhaiten"));
  EXPECT_NEAR(pc::Seconds{pc.Now()}.count(), 47.0, 0.1);
  EXPECT_EQ(pc.Row(1), "Se parhaiten nauraa joka toiselle kuoppaa kaivaa.");
  EXPECT_EQ(pc.Attribute(49, 1), 7);
  EXPECT_EQ(pc.system.machine.vga.cursorCell, 48);
  EXPECT_EQ(pc.WaitForEnd(), 0);
  EXPECT_EQ(pc.host.output, pc.Row(1) + '\n');
}

TEST_F(Vompa, ClosingTheWindowEndsItAtOnce) {
  pc.Wait(10s);
  pc.Send(pc::Close{143});
  // The program has two frames to end, and must return the code it was sent.
  EXPECT_EQ(pc.WaitForEnd(2 * pc::FramePeriod), 143);
  EXPECT_EQ(pc.host.output, "");
}

}  // namespace
}  // namespace tests
