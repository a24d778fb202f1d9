#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "obituary/fmplayer/fm_card.h"
#include "obituary/fmplayer/song_file.h"
#include "platform/base/bytes.h"

namespace obituary {

// The place and the tempo in a song that loops for ever. A note that names nothing is skipped, and
// so is a divisor of 0. A song that cannot go on falls silent for good and calls `onDamage`.
class SongState {
 public:
  SongState(FmCard& card, std::function<void()> onDamage)
      : card_{card}, onDamage_{std::move(onDamage)} {}

  // The bytes are not copied.
  void StartSong(pc::ByteView song);

  // The part of a row that passes with each timer interrupt, in 65,536ths.
  std::uint16_t ComputeRowIncrement() const;
  void PlayRow();

 private:
  void PlayNote(int channel, SongEvent::Note note, std::uint8_t volume);
  void RunCommand(SongEvent::Command command);
  void SeekPattern(int number) { readPointer_ = pc::ByteReader{song_.PatternRows(number)}; }
  void FallSilent();

  FmCard& card_;
  std::function<void()> onDamage_;
  SongFile song_;
  std::uint8_t tempoMultiplier_ = 0;
  std::uint8_t tempoDivisor_ = 1;
  pc::ByteReader readPointer_{pc::ByteView{}};
  int rowCounter_ = 0;
  int orderPosition_ = 0;
};

}  // namespace obituary
