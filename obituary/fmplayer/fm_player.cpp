/*
 * Saves the old timer handler and interrupt mask, installs its own and puts both back at the end.
 * In between, each interrupt adds to two 16-bit accumulators: one carries when the old handler is
 * due, the other when SongState has to play a row. The flag playerStarted_ keeps the timer from
 * being restored twice, since the destructor may follow an explicit stop.
 */
#include "obituary/fmplayer/fm_player.h"

namespace obituary {
namespace {

using pc::Interrupt;
using pc::Port;

constexpr std::uint16_t PlayerCount = 12'428;
constexpr std::uint16_t SystemCount = 0;
constexpr std::uint16_t ChainStep = 12'424;
constexpr std::uint8_t AllLines = 0xFF;

// After a wrap the sum is smaller than the step: 65,535 + 512 leaves 511 and carries, 100 + 512 =
// 612 does not. A step of 0 never carries.
bool AddCarries(std::uint16_t& sum, std::uint16_t step) {
  sum = static_cast<std::uint16_t>(sum + step);
  return sum < step;
}

}  // namespace

FmPlayer::~FmPlayer() {
  if (playerStarted_) StopPlayer();
}

void FmPlayer::StartPlayer() {
  tickAccumulator_ = UINT16_MAX;  // So the first interrupt plays a row.
  machine_.DisableInterrupts();
  savedInterruptMask_ = machine_.In(Port::InterruptMask);
  machine_.Out(Port::InterruptMask, AllLines);
  savedTimerVector_ = machine_.vectors.Get(Interrupt::Timer);
  machine_.vectors.Set(Interrupt::Timer, handler_.Address());
  machine_.ProgramTimer(pc::TimerSquareWave, PlayerCount);
  WriteInterruptMask();
  playerStarted_ = true;
  machine_.EnableInterrupts();
}

void FmPlayer::StopPlayer() {
  if (playerStarted_) {
    machine_.DisableInterrupts();
    machine_.Out(Port::InterruptMask, AllLines);
    machine_.vectors.Set(Interrupt::Timer, savedTimerVector_);
    machine_.ProgramTimer(pc::TimerRateGenerator, SystemCount);
    machine_.Out(Port::InterruptMask, savedInterruptMask_);
    machine_.EnableInterrupts();
    playerStarted_ = false;
  }
  // Comes after the handler is gone, so no tick can slip between a register's index and its value.
  for (int channel = FmCard::Channels - 1; channel >= 0; --channel) card_.FmSilenceChannel(channel);
}

void FmPlayer::TogglePlayerPause() {
  if (!playerStarted_) return;
  paused_ = !paused_;
  WriteInterruptMask();
}

void FmPlayer::PlayerTimerInterrupt() {
  // Every time, in case something else has put the timer back to the system's rate.
  machine_.ProgramTimer(pc::TimerSquareWave, PlayerCount);
  // The carry comes 12,424 times in 65,536 interrupts: 96.0075 × 12,424 / 65,536 is about 18.2 a
  // second.
  if (AddCarries(chainCounter_, ChainStep)) machine_.vectors.Call(savedTimerVector_);
  PlayerTick();
  machine_.Out(Port::InterruptCommand, pc::EndOfInterrupt);
}

void FmPlayer::PlayerTick() {
  if (AddCarries(tickAccumulator_, song_.ComputeRowIncrement())) song_.PlayRow();
}

void FmPlayer::WriteInterruptMask() {
  const int mask = (savedInterruptMask_ & ~pc::TimerLine) | (paused_ ? pc::TimerLine : 0);
  machine_.Out(Port::InterruptMask, static_cast<std::uint8_t>(mask));
}

}  // namespace obituary
