/*
 * Checks the runtime's random numbers and its drawing at the edges of the screen. The tests set
 * randomState directly and read pixels back, so that the state left behind is checked as well as
 * the results.
 */
#include <gmock/gmock.h>

#include "ilvo/game.h"
#include "ilvo/runtime/screen.h"
#include "tests/support/scripted_pc.h"

namespace tests {
namespace {

using namespace ilvo;

TEST(IlvoRuntime, RandomWholeCoversItsRangeAndNeverReachesTheCount) {
  ScriptedPc pc;
  Runtime rt{pc.system};
  // The states that lead to 0, one half and the largest value.
  for (const auto& [state, whole] :
       {std::pair{0xCD'F641, 60}, {0x4D'F641, 160}, {0xC4'C4EC, 259}}) {
    rt.randomState = state;
    // With a count of 200 and a start of 60, one half gives 60 + 100 = 160, and the largest state
    // gives 259, not 260.
    EXPECT_EQ(RandomWhole(rt, {200, 60}), whole);
  }
  EXPECT_EQ(rt.randomState, 0xFF'FFFF);
}

TEST(IlvoRuntime, SeedFoldsTheTimeOfDayAndKeepsTheLowByte) {
  ScriptedPc pc{{.startTime = 12h + 34min + 56s + 785ms}};
  Runtime rt{pc.system};
  rt.randomState = 0x12'3456;
  RtSeedRandomFromClock(rt);
  EXPECT_EQ(rt.randomState, 0x5E'FE56);
}

TEST(IlvoRuntime, LinesAndBoxesAreClippedButImagesMustFit) {
  ScriptedPc pc;
  Runtime rt{pc.system};
  RtSetScreen(rt, pc::VideoMode::Graphics);
  RtDrawLine(rt, {330, 210}, {318, 198}, 1, LineKind::FilledBox);
  // The bottom edge at y 200 is off the screen, so the outline stays open below.
  RtDrawLine(rt, {315, 196}, {317, 200}, 2, LineKind::BoxOutline);
  RtDrawLine(rt, {318, 197}, {322, 193}, 3, LineKind::Line);
  const Image corner = RtCaptureImage(rt, {315, 196, 319, 199});
  EXPECT_EQ(corner.pixels, (pc::Bytes{2, 2, 2, 0, 3,  //
                                      2, 0, 2, 3, 0,  //
                                      2, 0, 2, 1, 1,  //
                                      2, 0, 2, 1, 1}));
  EXPECT_EQ(RtCaptureImage(rt, {0, 0, 314, 199}).pixels, pc::Bytes(315UL * 200));
  EXPECT_THROW(RtDrawImage(rt, {316, 0}, corner), RuntimeError);
}

}  // namespace
}  // namespace tests
