/*
 * Tests the emulated hardware against its own clock: delays, retrace, timer interrupts, key
 * repeat, speaker and the end of a program. Machine time moves only when something waits or polls,
 * so the tests can ask for exact times.
 */
#include <gmock/gmock.h>

#include "common/screen.h"
#include "tests/support/scripted_pc.h"
#include "tests/support/sound.h"

namespace tests {
namespace {

using pc::Port;

TEST(Machine, ShortDelaysAddUpAndSoundKeepsPace) {
  ScriptedPc pc;
  pc.host.recording = true;
  for (int i = 0; i < 10'000; ++i) pc.system.console.Delay(1ms);
  EXPECT_EQ(pc.Now(), 10s);
  // 48,000 samples a second for ten seconds, give or take about one frame of sound.
  EXPECT_NEAR(static_cast<double>(pc.host.sound.size()), 480'000, 700);
}

TEST(Machine, WatchingTheRetraceMissesNoneThatIsJustAboutToBegin) {
  for (int early = 0; early < 4; ++early) {
    ScriptedPc pc;
    pc.system.machine.WaitUntil(pc::FramePeriod - pc::Ticks{early});
    common::WaitRetrace(pc.system);
    // Frame 1 means that the coming retrace was caught; missing it would cost a whole frame and
    // give 2.
    EXPECT_EQ(pc.Now() / pc::FramePeriod, 1) << early;
  }
}

TEST(Machine, TickCountFollowsTheTimeOfDayThroughMidnight) {
  ScriptedPc pc{{.startTime = 24h - 1s}};
  pc.system.machine.Wait(pc::ToTicks(11s));
  // The count starts again at midnight, one second into the wait, and ten seconds at 18.2 ticks
  // make 182.
  EXPECT_NEAR(pc.system.machine.memory.ReadDoubleWord(pc::TickCount), 182, 3);
  EXPECT_EQ(pc.system.dos.TimeOfDay(), 10s);
}

TEST(Machine, TimerInterruptWaitsForTheMaskTheFlagAndItsEnd) {
  ScriptedPc pc;
  pc::Machine& machine = pc.system.machine;
  int count = 0;
  const pc::Handler handler{machine.vectors, [&](pc::Registers&) { ++count; }};
  machine.vectors.Set(pc::Interrupt::Timer, handler.Address());
  machine.ProgramTimer(pc::TimerRateGenerator, 100);

  machine.Wait(pc::Ticks{1000});
  EXPECT_EQ(count, 1) << "the first interrupt was never ended";
  // The mask has to come before the end of the interrupt, or the waiting one would get through at
  // once. After that it is held back by the disabled interrupts alone, and however many periods
  // have passed, just one is delivered.
  machine.Out(Port::InterruptMask, pc::TimerLine);
  machine.Out(Port::InterruptCommand, pc::EndOfInterrupt);
  machine.DisableInterrupts();
  machine.Out(Port::InterruptMask, 0);
  EXPECT_EQ(count, 1);
  machine.EnableInterrupts();
  EXPECT_EQ(count, 2);
}

TEST(Machine, HeldKeyRepeatsThirtyTimesASecondAfterAQuarter) {
  ScriptedPc pc;
  pc.Send(pc::KeyPress{{'a'}});
  // The first repeat comes at 0.25 s and thirty more by 1.25 s, which with the press makes 32. The
  // next would be due at 1.283 s, after the release.
  pc.host.Schedule(pc::ToTicks(1270ms), pc::KeyRelease{});
  std::vector<double> times;
  while (pc.Now() < 2s) {
    if (pc.system.console.KeyPressed() && pc.system.console.ReadKey() == 'a') {
      times.push_back(pc::Seconds{pc.Now()}.count());
    }
  }
  ASSERT_EQ(times.size(), 32);
  EXPECT_NEAR(times[1] - times[0], 0.25, 0.002);
  EXPECT_NEAR(times[31] - times[1], 1, 0.002);
}

TEST(Machine, ToneHasItsPitchAndLeavesNoOffset) {
  ScriptedPc pc;
  pc.system.console.Tone(440);
  // 1,193,182 / 18 is about 66,288, too much for the timer's 16-bit divisor, so this call leaves
  // the 440 Hz tone as it is.
  pc.system.console.Tone(18);
  const Sound tone = pc.Listen(500ms);
  EXPECT_GT(Strength(tone, 440), 0.15);
  EXPECT_LT(Strength(tone, 450), 0.02);
  // The 25th harmonic of a square wave has a 25th of the strength; it must come out at least
  // twenty times weaker still.
  EXPECT_LT(Strength(tone, 25 * 440), Strength(tone, 440) / 25 / 20);

  // Leaves the speaker at a constant level, which must fade to complete silence.
  pc.system.machine.Out(Port::SpeakerControl, pc::SpeakerData);
  pc.Wait(50ms);
  EXPECT_EQ(Peak(pc.Listen(100ms)), 0);
}

TEST(Machine, ClosingEndsAProgramAtItsNextWaitWithoutItsLastWords) {
  ScriptedPc pc{[](pc::Pc& system) {
    system.console.WriteLine("unfinished");
    system.console.Delay(1h);
  }};
  pc.Wait(1s);
  // The program is inside its hour of delay and ends there with the code sent along. Its text was
  // on the screen but is not printed.
  pc.Send(pc::Close{143});
  EXPECT_EQ(pc.WaitForEnd(0s), 143);
  EXPECT_EQ(pc.host.output, "");
}

TEST(Machine, LastScreenStaysUntilAKeyOrForASecondAndAHalf) {
  for (const bool key : {false, true}) {
    ScriptedPc pc{[](pc::Pc& system) {
      system.console.WriteAt(3, 5, "Hyvästi ╝");
      pc::Dos::Exit(3);
    }};
    EXPECT_EQ(pc.WaitForEnd(1s), std::nullopt);
    EXPECT_EQ(pc.host.output, "  Hyvästi ╝\n");
    if (key) pc.Type(" ");
    // One second has passed already, so 550 ms more go just beyond the second and a half. After a
    // key no more time is needed.
    EXPECT_EQ(pc.WaitForEnd(key ? 0ms : 550ms), 3);
  }
}

}  // namespace
}  // namespace tests
