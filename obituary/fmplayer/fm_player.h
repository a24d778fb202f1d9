#pragma once

#include <cstdint>

#include "obituary/fmplayer/fm_card.h"
#include "obituary/fmplayer/song_state.h"
#include "platform/hardware/machine.h"

namespace obituary {

// Plays a song from the timer interrupt, which it speeds up to 96.0075 Hz. The handler that was
// there before is still called at about its usual rate, so the time of day runs on.
// Neither the music nor the hold on the timer outlives this object, however the program ends.
class FmPlayer {
 public:
  FmPlayer(pc::Machine& machine, FmCard& card, SongState& song)
      : machine_{machine}, card_{card}, song_{song} {}
  FmPlayer(const FmPlayer&) = delete;
  FmPlayer& operator=(const FmPlayer&) = delete;
  ~FmPlayer();

  void StartPlayer();
  // Silences the card even if the player never started.
  void StopPlayer();
  // Masks the interrupt: the notes hang on, and the system's tick count stops as well.
  void TogglePlayerPause();

 private:
  void PlayerTimerInterrupt();
  void PlayerTick();
  void WriteInterruptMask();

  pc::Machine& machine_;
  FmCard& card_;
  SongState& song_;
  std::uint16_t tickAccumulator_ = 0;
  std::uint16_t chainCounter_ = 0;
  pc::FarAddress savedTimerVector_;
  std::uint8_t savedInterruptMask_ = 0;
  bool playerStarted_ = false;
  bool paused_ = false;
  pc::Handler handler_{machine_.vectors, [this](pc::Registers&) { PlayerTimerInterrupt(); }};
};

}  // namespace obituary
