#include "kiemurix/game.h"

#include <gmock/gmock.h>

#include "tests/support/scripted_pc.h"
#include "tests/support/sound.h"
#include "tests/support/temporary_folder.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Kiemurix, PlaysMusicFromTheSoundMenusUntilTheFarewellHasFaded) {
  ScriptedPc pc{kiemurix::RunGame};
  pc.Type("06x");
  EXPECT_EQ(pc.Row(5), "1. Såumlaster");
  pc.Type("17");
  EXPECT_EQ(pc.Row(10), "6. 22000 Hz");
  pc.Type("6");
  EXPECT_EQ(pc.Row(11), std::string(29, ' ') + "Textiä");
  EXPECT_EQ(pc.Attribute(30, 11), 4);
  EXPECT_EQ(pc.Attribute(31, 11), 1);
  EXPECT_GT(Rms(pc.Listen(3s)), 0.04);

  pc.Type("q");
  EXPECT_GT(Rms(pc.Listen(200ms)), 0.01);
  pc.Wait(500ms);
  EXPECT_LT(Peak(pc.Listen(500ms)), 0.001);
  EXPECT_EQ(pc.WaitForEnd(), 0);
  EXPECT_EQ(pc.host.output, "Ilvotek ån ilåinen asia.\n");
}

TEST(Kiemurix, KeyThatClosesTheTextPageIsNotAMenuChoice) {
  ScriptedPc pc{kiemurix::RunGame};
  pc.Type("4t");
  EXPECT_EQ(pc.Row(6), "");
  EXPECT_EQ(pc.Row(16), "Osta invalidikameli!   jooko?");
  pc.Type("q");
  EXPECT_THAT(pc.Row(10), HasSubstr("Spela"));
}

TEST(Kiemurix, GameRunsAtItsDevicesPaceAndLeavesKeysToTheMenu) {
  for (const auto& [keys, round] : {std::pair{"11s", 40ms}, {"4s", 102ms}, {"51s", 102ms}}) {
    SCOPED_TRACE(keys);
    ScriptedPc pc{kiemurix::RunGame};
    pc.Type(keys);
    const pc::Ticks start = pc.Now();
    EXPECT_THAT(pc.Row(23), HasSubstr("PRESS ANY KEY TO MOVE THE WORM"));
    pc.Type("Q");
    ASSERT_TRUE(pc.WaitForText("Kuålit"));
    EXPECT_GE(pc.Now() - start, 101 * round);
    EXPECT_LE(pc.Now() - start, 150 * round + 100ms);
    EXPECT_THAT(pc.Row(1), testing::MatchesRegex("Kuålit, sait [1-9][0-9]+ pistettä!"));
    EXPECT_EQ(pc.WaitForEnd(4s), 0);
  }
}

TEST(Kiemurix, HitsChirpOnTheSpeaker) {
  ScriptedPc pc{kiemurix::RunGame};
  pc.Type("4");
  EXPECT_EQ(Peak(pc.Listen(1s)), 0);
  pc.Type("s");
  EXPECT_GT(Peak(pc.Listen(10s)), 0.1);
}

TEST(Kiemurix, GoesOnWithoutItsModule) {
  const TemporaryFolder empty;
  ScriptedPc pc{kiemurix::RunGame, {.folder = empty.Path()}};
  pc.Type("11");
  EXPECT_THAT(pc.Row(10), HasSubstr("Spela"));
  EXPECT_THAT(pc.host.warnings, ElementsAre(HasSubstr("KIEMU.DAT")));
}

TEST(Kiemurix, CtrlBreakEndsItAtOnceAndStopsTheMusic) {
  ScriptedPc pc{kiemurix::RunGame};
  pc.Type("11s\x03");
  EXPECT_EQ(pc.WaitForEnd(0s), pc::Console::BreakExitCode);
  EXPECT_EQ(pc.host.output, "");
  EXPECT_EQ(pc.system.kit.PlayModule(pc::SoundDevice::Speaker, 8000, pc::NoVolumeSlide::No,
                                     pc::RepeatMode::ForEver, "KIEMU.DAT"),
            pc::PlayStatus::Playing);
}

}  // namespace
}  // namespace tests
