/*
 * Runs the intro's video routines by themselves on a scripted PC, and checks the dots they put on
 * the screen and the moment at which a wait ends.
 */
#include "vompa/video.h"

#include <gmock/gmock.h>

#include "tests/support/scripted_pc.h"

namespace tests {
namespace {

TEST(VompaVideo, InBlockModeAByteIsAnEightiethOfARowAndSevenLinesHigh) {
  ScriptedPc pc;
  pc::AsProgram([](pc::BarePc& bare) {
    vompa::EnterBlockMode(bare);
    vompa::SetDacEntry(bare, 5, 63, 0, 0);
    vompa::SetDacEntry(bare, 6, 0, 0, 63);
    bare.VideoMemory()[0] = 5;
    bare.VideoMemory()[80] = 6;
    bare.VideoMemory()[57 * 80 + 79] = 5;
    vompa::WaitNextRetrace(bare);
  })(pc.system);

  std::vector<std::uint32_t> expected(80 * 400);
  for (int line = 0; line < 14; ++line) expected[line * 80] = line < 7 ? 0xFF0000 : 0x0000FF;
  expected.back() = 0xFF0000;  // All that shows of the 58th row.
  pc::Raster raster;
  pc::Rasterise(pc.host.frame, raster);
  EXPECT_EQ(raster.width, 80);
  EXPECT_EQ(raster.dots, expected);
}

TEST(VompaVideo, WaitingSixTicksEndsAtTheSeventhEvenAcrossMidnight) {
  for (const std::uint32_t start : {1'000U, pc::TickCountsPerDay - 3}) {
    ScriptedPc pc;
    pc.system.machine.memory.WriteDoubleWord(pc::TickCount, start);
    // Starts the wait in mid-tick. The rest of that tick does not count, so six whole ones end at
    // the seventh. In the second case the tick count falls back to 0 on the way.
    pc.Wait(30ms);
    pc::AsProgram([](pc::BarePc& bare) { vompa::WaitTicks(bare, 6); })(pc.system);
    EXPECT_EQ(pc.Now(), 7 * pc::Timer::LongestPeriod) << start;
  }
}

}  // namespace
}  // namespace tests
