/*
 * Checks the playing of one-bit samples on the PC speaker: the bits sent, their timing, the stop
 * by a key, and the state in which the machine is left. The fixture is itself a Caller, so each
 * test has a fresh machine and calls the player on it. Play returns when the sample is over, so
 * input that is to arrive during a sample has to be scheduled with After beforehand. MachineState
 * is taken before and after playing, and the two must be equal.
 */
#include <gmock/gmock.h>

#include <tuple>
#include <vector>

#include "tests/grumblix/speech/caller.h"

namespace tests {
namespace {

using pc::Bytes;
using pc::Port;

// The timer runs at about 1,193,182 ticks a second, so this makes some 16,572 bits a second.
constexpr pc::Ticks BitPeriod{72};

class SpeakerPlayer : public testing::Test, public Caller {
 protected:
  // All that a playback borrows.
  auto MachineState() const {
    return std::tuple{machine.vectors.Get(pc::Interrupt::Timer).Linear(),
                      machine.vectors.Get(pc::Interrupt::Keyboard).Linear(),
                      machine.interruptController.mask,
                      machine.interruptController.inService,
                      machine.timer.period.count(),
                      machine.speaker.Control()};
  }

  // Plays 2,000 bytes, which last 0.965 s.
  double SecondsPlayed() {
    // 2,000 bytes are 16,000 bits of 72 ticks, or 1,152,000 ticks. A key or a closed window makes
    // it shorter.
    const pc::Ticks start = machine.Now();
    Play(Bytes(2000, 0xFF));
    return pc::Seconds{machine.Now() - start}.count();
  }

  void After(pc::Seconds time, const pc::Input& input) {
    computer.host.Schedule(machine.Now() + pc::ToTicks(time), input);
  }

  // The player puts its answer into Param::Result, so this call overwrites what stood there.
  int StoppedByKey() {
    player.SpkStoppedByKey();
    return Result();
  }

  pc::Bios& bios = computer.system.bios;
};

TEST_F(SpeakerPlayer, SendsTheHighestBitFirstEvery72TicksAndGivesTheMachineBack) {
  player.SpkEnableKeyStop();
  machine.Out(Port::SpeakerControl, 0x0C);
  // Taken while the speaker is off. The next line switches it on, so the final comparison shows
  // that playing ends with both speaker bits cleared.
  const auto before = MachineState();
  machine.Out(Port::SpeakerControl, 0x0C | pc::SpeakerGate | pc::SpeakerData);
  memory.WriteWord(grumblix::Param::Result, 77);

  Bytes written;
  std::vector<pc::Ticks> moments;
  machine.onOut = [&](Port port, std::uint8_t value) {
    // The bits of the sample are written with 0x40 set, which tells them from the writes that set
    // up and restore the port.
    if (port != Port::SpeakerControl || (value & 0x40) == 0) return;
    // A set bit in the mask blocks an interrupt, so 0xFC lets just the timer and the keyboard
    // through.
    EXPECT_EQ(machine.interruptController.mask, 0xFC);
    written.push_back(value);
    moments.push_back(machine.Now());
  };
  // An empty sample must send nothing. The 16 values expected below come from the next call alone.
  Play({});
  Play({0b1100'1010, 0b0000'0001});

  // The two values differ in bit 1, which drives the speaker. The first byte, 1100'1010, thus
  // gives I I O O I O I O.
  constexpr std::uint8_t O = 0x48;
  constexpr std::uint8_t I = 0x4A;
  ASSERT_EQ(written, (Bytes{I, I, O, O, I, O, I, O, O, O, O, O, O, O, O, I}));
  // The ninth bit belongs to the second byte, so fetching a new byte must not stretch the distance
  // either.
  for (std::size_t i = 1; i < moments.size(); ++i) {
    EXPECT_EQ(moments[i] - moments[i - 1], BitPeriod);
  }
  EXPECT_EQ(MachineState(), before);
  EXPECT_EQ(Result(), 77);
}

TEST_F(SpeakerPlayer, MakesUpTheWholeTicksThatTheBiosMissed) {
  // A BIOS count is 65,536 ticks. 1,000 bytes last 576,000 ticks, or 8.8 counts, of which 8 are
  // added. 600 bytes give 5, and from the last count of the day the first of these leads to 0, so
  // 4 remains.
  for (const auto& [length, before, after] : {std::tuple{0, 100U, 100U},
                                              {1000, 100U, 108U},
                                              {65'535, 100U, 675U},
                                              {600, pc::TickCountsPerDay - 1, 4U}}) {
    memory.WriteDoubleWord(pc::TickCount, before);
    Play(Bytes(length));
    EXPECT_EQ(memory.ReadDoubleWord(pc::TickCount), after) << length;
  }
  // With the timer given back, the BIOS counts on by itself, about 18.2 times a second.
  computer.Wait(1s);
  EXPECT_EQ(memory.ReadDoubleWord(pc::TickCount), 4 + 18);
}

TEST_F(SpeakerPlayer, KeyEndsTheSampleAndIsSwallowed) {
  player.SpkEnableKeyStop();
  const auto before = MachineState();
  // A letter, Ctrl-Break and an extended key, since any of them has to stop the sample.
  for (const pc::Keystroke key : {pc::Keystroke{'a'}, {pc::Key::Break}, pc::ExtendedKey('H')}) {
    After(480ms, pc::KeyPress{key});
    After(480ms, pc::KeyRelease{});
    memory.WriteDoubleWord(pc::TickCount, 0);
    EXPECT_NEAR(SecondsPlayed(), 0.49, 0.01);
    // 0.49 s is 8.9 counts, so the number depends on where in a count the sample began.
    EXPECT_THAT(memory.ReadDoubleWord(pc::TickCount), testing::AnyOf(8, 9));
    EXPECT_EQ(StoppedByKey(), 1);
    EXPECT_EQ(MachineState(), before);
    // The key that stopped the sample must not reach the program as input.
    EXPECT_FALSE(bios.HasKey());
  }
}

TEST_F(SpeakerPlayer, KeyDuringTheSetUpIsNotLost) {
  player.SpkEnableKeyStop();
  // Sent just before a frame is due, so the key comes while playing is being set up and not during
  // the bits.
  machine.WaitUntil(pc::FramePeriod - pc::Ticks{5});
  computer.Send(pc::KeyPress{{'a'}});
  EXPECT_LT(SecondsPlayed(), 0.001);
  EXPECT_EQ(StoppedByKey(), 1);
}

TEST_F(SpeakerPlayer, EarlierKeysAreDroppedAndTheirReleaseStopsNothing) {
  player.SpkEnableKeyStop();
  std::vector<int> functions;
  // The old address is fetched before the spy takes its place, so the spy can pass each call on to
  // the BIOS.
  const pc::FarAddress service = machine.vectors.Get(pc::Interrupt::KeyboardService);
  const pc::Handler spy{machine.vectors, [&](pc::Registers& registers) {
                          functions.push_back(registers.ax >> 8);
                          registers = machine.vectors.Call(service, registers);
                        }};
  machine.vectors.Set(pc::Interrupt::KeyboardService, spy.Address());

  for (const std::uint8_t flags : {pc::EnhancedKeyboard, std::uint8_t{0}}) {
    memory.WriteByte(pc::KeyboardFlags, flags);
    computer.Send(pc::KeyPress{{pc::Key::Enter}});
    computer.Wait(50ms);
    // The key went down before the sample began. Its release comes in the middle and must not
    // count as a key.
    After(100ms, pc::KeyRelease{});
    EXPECT_NEAR(SecondsPlayed(), 0.965, 0.001);
    EXPECT_EQ(StoppedByKey(), 0);
    EXPECT_FALSE(bios.HasKey());
  }
  // For an enhanced keyboard the player looks with 0x11 and takes with 0x10, for a plain one with
  // 0x01 and 0x00. In both rounds it finds the key, takes it, looks again and finds none.
  EXPECT_THAT(functions, testing::ElementsAre(0x11, 0x10, 0x11, 0x01, 0x00, 0x01));
}

TEST_F(SpeakerPlayer, WithoutKeyStopAKeyWaitsForTheEnd) {
  player.SpkEnableKeyStop();
  After(100ms, pc::KeyPress{{'a'}});
  After(100ms, pc::KeyRelease{});
  // This sample is stopped by a key, so that there is an old answer of 1 for the last check.
  SecondsPlayed();

  player.SpkDisableKeyStop();
  After(100ms, pc::KeyPress{{'b'}});
  After(100ms, pc::KeyRelease{});
  // While the sample lasts, the key must not yet be in the BIOS buffer. It turns up there
  // afterwards.
  computer.host.onFrame = [&] { EXPECT_FALSE(bios.HasKey()); };
  EXPECT_NEAR(SecondsPlayed(), 0.965, 0.001);
  EXPECT_EQ(bios.TakeKey(), pc::Keystroke{'b'});
  // With the key stop off, playing leaves the answer of the earlier sample in place.
  EXPECT_EQ(StoppedByKey(), 1);
}

TEST_F(SpeakerPlayer, ClosingTheWindowGivesTheMachineBack) {
  player.SpkEnableKeyStop();
  const auto before = MachineState();
  After(100ms, pc::Close{});
  // The exception passes through the player, which has to restore the machine on this way out as
  // well.
  EXPECT_THROW(SecondsPlayed(), pc::SwitchedOff);
  EXPECT_LT(machine.Now(), 130ms);
  EXPECT_EQ(MachineState(), before);
}

}  // namespace
}  // namespace tests
