/*
 * Runs the whole game on a scripted machine and judges it by what its user would meet: rows and
 * colours on the screen, sound, exit code and printed output. Each test types keys that lead
 * through the menus and moves the machine's clock on by waiting or listening, so the order of
 * those calls decides what is heard or seen.
 */
#include "kiemurix/game.h"

#include <gmock/gmock.h>

#include <set>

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
  // The T has a colour of its own; it is the key that opens the text page.
  EXPECT_EQ(pc.Attribute(30, 11), 4);
  EXPECT_EQ(pc.Attribute(31, 11), 1);
  EXPECT_GT(Rms(pc.Listen(3s)), 0.04);

  // The same keys without the q give the music at full loudness to measure the fade against: about
  // half after 200 ms and a tenth after 400.
  ScriptedPc twin{kiemurix::RunGame};
  twin.Type("06x176");
  pc.Type("q");
  EXPECT_GT(Rms(pc.Listen(200ms)), 0.01);
  EXPECT_NEAR(pc.LoudnessBeside(twin, 50ms), 0.5, 0.1);
  pc.Wait(150ms);
  EXPECT_NEAR(pc.LoudnessBeside(twin, 50ms), 0.1, 0.05);
  pc.Wait(250ms);
  EXPECT_LT(Peak(pc.Listen(500ms)), 0.001);
  EXPECT_EQ(pc.WaitForEnd(), 0);
  EXPECT_EQ(pc.host.output, "Ilvotek ån ilåinen asia.\n");
}

TEST(Kiemurix, KeyThatClosesTheTextPageIsNotAMenuChoice) {
  ScriptedPc pc{kiemurix::RunGame};
  pc.Type("4t");
  EXPECT_EQ(pc.Row(6), "");
  EXPECT_EQ(pc.Row(16), "Osta invalidikameli!   jooko?");
  EXPECT_EQ(pc.Attribute(1, 16), 9);
  // Were this key passed on to the menu, it would quit the program.
  pc.Type("q");
  EXPECT_THAT(pc.Row(10), HasSubstr("Spela"));
  EXPECT_EQ(pc.Row(16), "");
  pc.Type("T");
  EXPECT_EQ(pc.Row(2), "ILVOTEK kävi täällä!");
}

TEST(Kiemurix, GameRunsAtItsDevicesPaceAndLeavesKeysToTheMenu) {
  for (const auto& [keys, round] : {std::pair{"11s", 40ms}, {"4S", 102ms}, {"51s", 102ms}}) {
    SCOPED_TRACE(keys);
    ScriptedPc pc{kiemurix::RunGame};
    pc.Type(keys);
    const pc::Ticks start = pc.Now();
    EXPECT_THAT(pc.Row(23), HasSubstr("PRESS ANY KEY TO MOVE THE WORM"));
    EXPECT_EQ(pc.Row(1), "KIEMURIX");
    EXPECT_EQ(pc.Row(10), "") << "the menu is gone";
    EXPECT_EQ(pc.Attribute(24, 23), 12);
    EXPECT_THAT((std::array{pc.Attribute(1, 1), pc.Attribute(35, 3), pc.Attribute(72, 25)}),
                ElementsAre(1, 12, 1));
    // Typed while the game is still running, this must neither end it nor get lost: it waits for
    // the menu and quits there.
    pc.Type("Q");
    ASSERT_TRUE(pc.WaitForText("Kuålit"));
    // At 40 ms a round, the game has to last between 4.04 and 6.1 seconds.
    EXPECT_GE(pc.Now() - start, 101 * round);
    EXPECT_LE(pc.Now() - start, 150 * round + 100ms);
    EXPECT_THAT(pc.Row(1), testing::MatchesRegex("Kuålit, sait [1-9][0-9]+ pistettä!"));
    EXPECT_FALSE(pc.WaitForText("ilåinen", 1100ms));
    EXPECT_EQ(pc.WaitForEnd(3s), 0);
  }
}

TEST(Kiemurix, ScoreClimbsOnTheScreenToAResultThatDependsOnTheTimeOfDay) {
  std::set<int> results;
  for (const auto time : {1h, 2h, 3h}) {
    ScriptedPc pc{kiemurix::RunGame, {.startTime = time}};
    pc.Type("4s");
    int shown = 0;
    for (; pc.Row(1) == "KIEMURIX"; pc.Wait(0s)) {
      const int score = std::stoi(pc.Row(3).substr(pc.Row(3).find(':') + 1));
      // Each look may find the score unchanged or raised by 2 to 6, but not by 1.
      ASSERT_THAT(score - shown, testing::AnyOf(0, 2, 3, 4, 5, 6));
      shown = score;
    }
    EXPECT_EQ(pc.Row(1), "Kuålit, sait " + std::to_string(shown) + " pistettä!");
    results.insert(shown);
  }
  EXPECT_GT(results.size(), 1);
}

TEST(Kiemurix, HitsChirpUpwardsOnTheSpeakerAndDeathBeeps) {
  ScriptedPc pc{kiemurix::RunGame};
  pc.Type("4");
  EXPECT_EQ(Peak(pc.Listen(1s)), 0);
  pc.host.recording = true;
  pc.Type("s");
  ASSERT_TRUE(pc.WaitForText("Kuålit"));

  constexpr int Millisecond = pc::SampleRate / 1000;
  const std::span sound{pc.host.sound};
  const auto chirp = std::find_if(sound.begin(), sound.end(), [](int level) { return level != 0; });
  ASSERT_GT(sound.end() - chirp, 1000 * Millisecond);
  // Each tone of the chirp takes 9 ms and is 120 Hz above the last: step 4 starts at 36 ms with
  // 600 Hz. Only 8 ms are measured, which keeps clear of the next tone.
  for (const int step : {2, 4, 7}) {
    EXPECT_GT(Strength({chirp + 9 * step * Millisecond, 8 * Millisecond}, 120 * (step + 1)), 0.1);
  }
  // The recording is read at the moment the result appears, so its end holds the beep of death.
  EXPECT_GT(Peak(sound.last(30 * Millisecond)), 0.1);
  pc.Wait(100ms);
  EXPECT_LT(Peak(pc.Listen(500ms)), 0.001);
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
