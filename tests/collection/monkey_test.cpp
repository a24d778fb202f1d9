#include "tests/support/monkey.h"

#include <gmock/gmock.h>

#include "tests/support/programs.h"

namespace tests {
namespace {

class EveryProgram : public testing::TestWithParam<std::size_t> {};

// The runs differ in length, so the window is closed during all that a program spends time on:
// fades, samples, typed lines and the rest.
TEST_P(EveryProgram, SurvivesAnHourOfRandomInputAndEndsAtOnceWhenClosed) {
  Monkey monkey{1995};
  pc::Seconds played{0};
  for (int run = 0; played < 1h; ++run) {
    SCOPED_TRACE(run);
    ScriptedPc pc{AllPrograms()[GetParam()].program, {.startTime = 24h - run * 1s}};
    const pc::FarAddress timerVector = pc.system.machine.vectors.Get(pc::Interrupt::Timer);
    monkey.Play(pc, run % 10 == 0 ? 300s : run % 40 * 1s);
    played += pc.Now();

    pc.Send(pc::Close{});
    ASSERT_THAT(pc.WaitForEnd(0s), testing::AnyOf(0, pc::Console::BreakExitCode));
    EXPECT_THAT(pc.host.warnings, testing::IsEmpty());
    EXPECT_EQ(pc.system.machine.vectors.Get(pc::Interrupt::Timer), timerVector);
    EXPECT_EQ(pc.system.machine.timer.period, pc::Timer::LongestPeriod);
  }
}

INSTANTIATE_TEST_SUITE_P(Collection, EveryProgram,
                         testing::Range<std::size_t>(0, AllPrograms().size()),
                         [](const auto& test) { return AllPrograms()[test.param].name; });

}  // namespace
}  // namespace tests
