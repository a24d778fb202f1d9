/*
 * Plays short hand-made songs through the interrupt-driven player and checks what reaches the
 * chip, when it does, and how it sounds. Song lays out the bytes, Bench starts the player and
 * notes the writes, and waiting on the machine is what lets interrupts play rows. With a divisor
 * of 1 a row lasts 256 / multiplier interrupts, so 16 gives 16 and 128 gives 2.
 */
#include "obituary/fmplayer/fm_player.h"

#include <gmock/gmock.h>

#include <cmath>

#include "tests/obituary/fmplayer/bench.h"
#include "tests/support/sound.h"

namespace tests {
namespace {

using testing::ElementsAre;

// The first byte of an event, to which the channel is added.
constexpr std::uint8_t Note = 0x20;
// A note brings two more bytes, pitch and instrument, a volume one, and a command two, its number
// and its argument.
constexpr std::uint8_t Volume = 0x40;
constexpr std::uint8_t Command = 0x80;

// The high digit is the octave and the low one the semitone above C, so 9 is A.
constexpr std::uint8_t A4 = 0x49;

// A pattern of one row, which is known by the channel of its note.
pc::Bytes OneRow(std::uint8_t channel, const pc::Bytes& more = {}) {
  // Command 3 ends the pattern after this row. The events in `more` share the row, which the final
  // 0 closes.
  pc::Bytes row{static_cast<std::uint8_t>(Note + Command + channel), A4, 1, 3, 0};
  row.insert(row.end(), more.begin(), more.end());
  row.push_back(0);
  return row;
}

TEST(FmPlayer, FirstInterruptPlaysTheFirstRowInRegisterOrder) {
  Bench bench;
  bench.Play(Song(16, {0}, {Whole({Volume + 2, 9, Command, 5, 1, Note + Volume + 1, 0x45, 1, 7})}));
  bench.WaitInterrupts(1);
  // The last two writes carry the frequency number 0x1CA: 0x31 is key-on 0x20, octave 4 as 0x10
  // and the top bits 1.
  EXPECT_THAT(bench.writes, ElementsAre(0xA1'00, 0xB1'00, 0x21'21, 0x24'21, 0x41'3F, 0x44'00,
                                        0x61'00, 0x64'F0, 0x81'0F, 0x84'0F, 0xE1'00, 0xE4'00,
                                        0xC1'01, 0x44'00, 0xB1'00, 0xA1'CA, 0xB1'31));
}

TEST(FmPlayer, NoteIsInTuneAndSoundsAnewWhenRepeated) {
  Bench bench;
  // At multiplier 3 the second row comes after about 0.9 seconds, when the first note has long
  // died away, so the last Listen catches the repeat.
  bench.Play(Song(3, {0}, {Whole({Note, A4, 2, 0, Note, A4, 2})}));
  const Sound first = bench.pc.Listen(200ms);
  for (const double neighbour : {413, 464}) {
    EXPECT_GT(Strength(first, 437.7), 2 * Strength(first, neighbour));
  }
  EXPECT_GT(Peak(first), 0.05);
  bench.pc.Wait(400ms);
  EXPECT_LT(Peak(bench.pc.Listen(200ms)), 0.001);
  EXPECT_NEAR(Peak(bench.pc.Listen(200ms)), Peak(first), 0.01);
}

TEST(FmPlayer, EverySemitoneAndOctaveIsInTune) {
  for (const int note :
       {0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x19, 0x79}) {
    Bench bench;
    bench.Play(Song(1, {0}, {Whole({Note, static_cast<std::uint8_t>(note), 1})}));
    bench.pc.Wait(100ms);
    const Sound sound = bench.pc.Listen(100ms);
    const int fromA4 = 12 * (note / 16 - A4 / 16) + note % 16 - A4 % 16;
    EXPECT_GT(Strength(sound, 437.7 * std::exp2(fromA4 / 12.0)), 0.8 * Peak(sound)) << note;
  }
}

TEST(FmPlayer, TempoCommandsTakeEffectWithTheNextInterrupt) {
  Bench bench;
  bench.Play(Song(16, {0}, {{Note,           A4, 1, 0,         //
                             Note + Command, A4, 1, 0, 2,  0,  // Half as fast.
                             Note + Command, A4, 1, 0, 0,  0,  // No divisor: skipped.
                             Note + Command, A4, 1, 1, 64, 0,  //
                             Note + Command, A4, 1, 1, 0,  0,  // The last row ever.
                             Note,           A4, 1, 0}}));
  bench.WaitInterrupts(1000);
  // The times fit a sum that grows by the multiplier once in every divisor interrupts and gives a
  // row at 256. At 16 the wait for the next step is already set to 1, so the halved pace begins at
  // 17: 17 + 15 * 2 = 47. Later, multiplier 64 needs 4 steps of 2, from 79 to 87.
  EXPECT_THAT(bench.NoteTimes(), ElementsAre(0, 16, 47, 79, 87));
}

TEST(FmPlayer, FollowsTheOrderListAndItsJumps) {
  struct Case {
    const char* name;
    pc::Bytes secondPattern;
    std::vector<int> channels;
  };
  // A jump names a place in the order list, not a pattern: place 0 holds pattern 2.
  for (const Case& test : {
           Case{"no jump", OneRow(1), {2, 1, 0, 2, 1}},
           Case{"to the start", OneRow(1, {Command, 2, 0}), {2, 1, 2, 1, 2}},
           Case{"to itself", OneRow(1, {Command, 2, 1}), {2, 1, 1, 1, 1}},
           Case{"to just beyond the list", OneRow(1, {Command, 2, 3}), {2, 1, 2, 1, 2}},
           Case{"to far beyond it", OneRow(1, {Command, 2, 255}), {2, 1, 2, 1, 2}},
       }) {
    SCOPED_TRACE(test.name);
    Bench bench;
    bench.Play(Song(16, {2, 1, 0}, {OneRow(0), test.secondPattern, OneRow(2)}));
    bench.WaitInterrupts(5 * 16);
    EXPECT_EQ(bench.channels, test.channels);
  }
}

TEST(FmPlayer, JumpWithoutABreakWaitsForTheLastRow) {
  Bench bench;
  bench.Play(Song(128, {0, 1, 2}, {Whole({Note + Command, A4, 1, 2, 2}), OneRow(1), OneRow(2)}));
  // 64 rows of 2 interrupts put the jump at 128, and counting from 0 makes that the 129th
  // interrupt.
  bench.WaitInterrupts(129);
  EXPECT_THAT(bench.channels, ElementsAre(0, 2));
  EXPECT_THAT(bench.NoteTimes(), ElementsAre(0, 128));
}

TEST(FmPlayer, KeepsTheTimeOfDayAndGivesTheTimerBack) {
  Bench bench;
  pc::Machine& machine = bench.machine;
  const auto tickCount = [&] { return machine.memory.ReadDoubleWord(pc::TickCount); };
  const pc::FarAddress vector = machine.vectors.Get(pc::Interrupt::Timer);
  // Bit 0 is set, so the timer's interrupt is masked off. The player has to open it while playing
  // and put the old mask back.
  machine.interruptController.mask = 0x59;
  bench.player.StopPlayer();
  EXPECT_EQ(machine.interruptController.mask, 0x59);

  bench.Play(Song(16, {0}, {OneRow(0)}));
  const std::uint32_t start = tickCount();
  bench.WaitInterrupts(10'000);
  EXPECT_EQ(tickCount() - start, 1895);
  EXPECT_EQ(bench.channels.size(), 10'000 / 16);

  bench.player.StopPlayer();
  EXPECT_EQ(machine.vectors.Get(pc::Interrupt::Timer), vector);
  EXPECT_EQ(machine.timer.control, pc::TimerRateGenerator);
  EXPECT_EQ(machine.timer.period, pc::Timer::LongestPeriod);
  EXPECT_EQ(machine.interruptController.mask, 0x59);
}

TEST(FmPlayer, PauseHoldsTheSongWhereItIs) {
  Bench bench;
  bench.player.TogglePlayerPause();  // Too early to count.
  bench.Play(Song(16, {0, 1}, {OneRow(0), OneRow(1)}));
  bench.WaitInterrupts(1);
  bench.player.TogglePlayerPause();
  bench.WaitInterrupts(100);
  EXPECT_THAT(bench.channels, ElementsAre(0));
  bench.player.TogglePlayerPause();
  bench.WaitInterrupts(16);
  EXPECT_THAT(bench.channels, ElementsAre(0, 1));
}

TEST(FmPlayer, SkipsANoteThatNamesNothing) {
  for (const pc::Bytes& event : std::vector<pc::Bytes>{{Note + 9, A4, 1},
                                                       {Note, 128, 1},
                                                       {Note, A4, 0},
                                                       {Note, A4, 4},
                                                       {Note, A4, 3},
                                                       {Note + Volume, A4, 1, 65}}) {
    SCOPED_TRACE(testing::PrintToString(event));
    Bench bench;
    bench.Play(Song(16, {0}, {OneRow(8, event)}));
    bench.WaitInterrupts(32);
    EXPECT_THAT(bench.channels, ElementsAre(8, 8));
    // 16 writes a row belong to the good note on channel 8, so the bad one wrote nothing.
    EXPECT_EQ(bench.writes.size(), 2 * 16);
  }
}

TEST(FmPlayer, SongThatCannotGoOnFallsSilent) {
  const pc::Bytes sound = Song(64, {0, 1}, {OneRow(0), OneRow(1)});
  const auto with = [&](std::size_t place, std::uint8_t byte) {
    pc::Bytes song = sound;
    song[place] = byte;
    return song;
  };
  // Where the low byte of the last pattern's length stands.
  const std::size_t secondLength = sound.size() - OneRow(1).size() - 2;
  struct Case {
    const char* name;
    pc::Bytes song;
    std::size_t notes;
  };
  // Faults in the header or the instruments stop the song before a note, the others after one. The
  // pattern in the last case has two rows, and the one stored behind it must not be read as its
  // continuation.
  for (const Case& test : {
           Case{"divisor 0", with(1, 0), 0},
           Case{"no orders", with(2, 0), 0},
           Case{"no instruments", with(3, 0), 0},
           Case{"cut among the instruments", {sound.begin(), sound.begin() + 30}, 0},
           Case{"no such pattern", with(5, 2), 1},
           Case{"a length of 0", with(secondLength, 0), 1},
           Case{"cut in an event", {sound.begin(), sound.end() - 2}, 1},
           Case{"too few rows", Song(64, {0}, {{Note, A4, 1, 0, 0}, OneRow(1)}), 1},
       }) {
    SCOPED_TRACE(test.name);
    Bench bench;
    bench.Play(test.song);
    bench.pc.Wait(500ms);
    EXPECT_LT(Peak(bench.pc.Listen(200ms)), 0.001);
    EXPECT_EQ(bench.channels.size(), test.notes);
    EXPECT_EQ(bench.complaints, 1);
  }
}

}  // namespace
}  // namespace tests
