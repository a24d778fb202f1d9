/*
 * Plays music strings on a scripted PC and checks the parsed notes, the tones that sound and the
 * time that each call takes on the simulated clock.
 */
#include <gmock/gmock.h>

#include "ilvo/runtime/runtime.h"
#include "tests/support/scripted_pc.h"
#include "tests/support/sound.h"

namespace tests {
namespace {

using namespace ilvo;
using testing::ElementsAre;

class IlvoMusic : public testing::Test {
 protected:
  // A foreground call lasts as long as its tune, while a background call with room in the queue
  // takes no time, so the result tells them apart.
  double SecondsToPlay(std::string_view macros) {
    const pc::Ticks start = pc.Now();
    RtPlayMusic(rt, macros);
    return pc::Seconds{pc.Now() - start}.count();
  }

  ScriptedPc pc;
  Runtime rt{pc.system};
};

TEST_F(IlvoMusic, MacrosGivePitchesAndLengths) {
  MusicSettings settings;
  std::vector<int> hertz;
  std::vector<long> milliseconds;
  // Each note becomes a tone of 7/8 and a rest of 1/8 of its length: a quarter of 500 ms gives
  // 437.5 and 62.5, which round to the even 438 and 62. Spaces inside a number are passed over, so
  // `c1 6` is a sixteenth.
  for (const MusicEntry& entry : ParseMusic("A O2 c1 6 p08 o0b64", settings)) {
    hertz.push_back(entry.hertz);
    milliseconds.push_back(std::chrono::round<std::chrono::milliseconds>(entry.length).count());
  }
  EXPECT_THAT(hertz, ElementsAre(1760, 0, 262, 0, 0, 123, 0));
  EXPECT_THAT(milliseconds, ElementsAre(438, 62, 109, 16, 250, 27, 4));
  EXPECT_EQ(settings.octave, 0);

  for (const char* const bad : {"o7", "o", "c0", "c65", "c99999999999", "p", "m", "h", "4"}) {
    EXPECT_THROW(ParseMusic(bad, settings), RuntimeError) << bad;
  }
}

TEST_F(IlvoMusic, NoteSoundsForSevenEighthsOfItsTime) {
  RtPlayMusic(rt, "mb o2 a1 e1");
  EXPECT_GT(Strength(pc.Listen(1700ms), 440), 0.15);
  // The a lasts 2 s and sounds for 1.75 s; the next check listens from 1.78 to 1.95 s.
  pc.Wait(80ms);
  EXPECT_LT(Peak(pc.Listen(170ms)), 0.001);
  EXPECT_GT(Strength(pc.Listen(500ms), 330), 0.1);
}

TEST_F(IlvoMusic, BackgroundCallWaitsOnlyForRoomInTheQueue) {
  EXPECT_EQ(SecondsToPlay("mb" + std::string(19, 'c')), 0);
  // The rest has to wait until the first c's tone of 437.5 ms is over.
  EXPECT_NEAR(SecondsToPlay("p4"), 0.4375, 0.002);
}

TEST_F(IlvoMusic, ResetCutsTheTuneOffAndBringsBackTheForeground) {
  RtPlayMusic(rt, "mb o1 c1");
  pc.Wait(100ms);
  RtResetVariables(rt);
  pc.Wait(50ms);
  EXPECT_LT(Peak(pc.Listen(100ms)), 0.001);
  pc.host.recording = true;
  EXPECT_NEAR(SecondsToPlay("a"), 0.5, 0.002);
  // The octave is back too: `o1` would have given 220 Hz.
  EXPECT_GT(Strength(pc.host.sound, 1762), 0.1);
}

TEST_F(IlvoMusic, NeitherTheTempoNorTheBiosClockDrifts) {
  const pc::Memory& memory = pc.system.machine.memory;
  const std::uint32_t before = memory.ReadDoubleWord(pc::TickCount);
  std::string tune;
  for (int note = 0; note < 160; ++note) tune += "c64";
  EXPECT_NEAR(SecondsToPlay(tune), 5, 0.002);
  // Five seconds at about 18.2 ticks a second are 91.
  EXPECT_EQ(memory.ReadDoubleWord(pc::TickCount) - before, 91);
}

}  // namespace
}  // namespace tests
