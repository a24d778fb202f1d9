#pragma once

#include <deque>
#include <string_view>

#include "ilvo/runtime/music_macros.h"
#include "platform/services/pc.h"

namespace ilvo {

// Plays music macros on the speaker from the timer interrupt, which it holds while it lives.
class MusicPlayer {
 public:
  explicit MusicPlayer(pc::Pc& pc);
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;
  ~MusicPlayer();

  // Returns when the tune has ended or, in the background, when the last of it is in the queue.
  void Play(std::string_view macros);

  // Stops the music and takes the default settings again.
  void Reset();

 private:
  void OnTimer();
  void AdvanceTune();

  pc::Machine& machine_;
  pc::Console& console_;
  MusicSettings settings_;
  std::deque<MusicEntry> queue_;  // An entry keeps its place until it has been played out.
  bool playing_ = false;          // Whether the first entry has begun.
  pc::Ticks timeLeft_{0};
  pc::Ticks sinceBiosTick_{0};
  pc::FarAddress biosHandler_ = machine_.vectors.Get(pc::Interrupt::Timer);
  pc::Handler timerHandler_{machine_.vectors, [this](pc::Registers&) { OnTimer(); }};
};

}  // namespace ilvo
