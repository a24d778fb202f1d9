/*
 * Feeds the speaker from a queue of tones and silences. Play parses the macros and fills the
 * queue, while the timer interrupt counts down the first entry and moves on to the next. The timer
 * runs 64 times faster than the BIOS expects, so OnTimer passes on only every 64th interrupt to
 * the old handler.
 */
#include "ilvo/runtime/music_player.h"

namespace ilvo {
namespace {

// A note takes two places, so this is room for 19 notes.
constexpr std::size_t QueueSize = 38;

// Under a millisecond, since the gap after the shortest note lasts only four.
constexpr pc::Ticks TimerPeriod = pc::Timer::LongestPeriod / 64;

}  // namespace

MusicPlayer::MusicPlayer(pc::Pc& pc) : machine_{pc.machine}, console_{pc.console} {
  // The old handler was read when the members were initialised. The new one goes in before the
  // timer speeds up, so the BIOS clock never sees the fast rate.
  machine_.vectors.Set(pc::Interrupt::Timer, timerHandler_.Address());
  machine_.ProgramTimer(pc::TimerSquareWave, TimerPeriod.count());
}

MusicPlayer::~MusicPlayer() {
  Reset();
  // A count of 0 stands for the longest period. The rate is restored before the handler, the
  // reverse of the constructor.
  machine_.ProgramTimer(pc::TimerSquareWave, 0);
  machine_.vectors.Set(pc::Interrupt::Timer, biosHandler_);
}

void MusicPlayer::Play(std::string_view macros) {
  for (const MusicEntry& entry : ParseMusic(macros, settings_)) {
    while (queue_.size() == QueueSize) machine_.Idle();
    queue_.push_back(entry);
  }
  while (!settings_.background && !queue_.empty()) machine_.Idle();
}

void MusicPlayer::Reset() {
  settings_ = {};
  queue_.clear();
  playing_ = false;
  console_.SpeakerOff();
}

void MusicPlayer::OnTimer() {
  AdvanceTune();
  sinceBiosTick_ = (sinceBiosTick_ + TimerPeriod) % pc::Timer::LongestPeriod;
  if (sinceBiosTick_ == pc::Ticks::zero()) {
    machine_.vectors.Call(biosHandler_);
  } else {
    // The BIOS handler acknowledges the interrupt itself. When it is not called, this has to be
    // done here, or no further timer interrupt would come.
    machine_.Out(pc::Port::InterruptCommand, pc::EndOfInterrupt);
  }
}

void MusicPlayer::AdvanceTune() {
  if (playing_) {
    timeLeft_ -= TimerPeriod;
    if (timeLeft_ > pc::Ticks::zero()) return;
    queue_.pop_front();
    console_.SpeakerOff();
  } else {
    // After an idle spell nothing is owed, so a new tune starts with its full first length.
    timeLeft_ = pc::Ticks::zero();
  }
  playing_ = !queue_.empty();
  if (!playing_) return;

  // What the last entry overran is taken off this one, so the tempo does not drag.
  timeLeft_ += queue_.front().length;
  if (queue_.front().hertz != MusicEntry::Silence) console_.Tone(queue_.front().hertz);
}

}  // namespace ilvo
