/*
 * Walks through a song row by row: the order list names the patterns, and readPointer_ moves
 * through the current one. PlayRow plays the notes of one row on the card, applies its commands
 * and changes pattern after the 64th. StartSong has to come first, and the bytes given to it have
 * to stay alive, for only views of them are kept.
 */
#include "obituary/fmplayer/song_state.h"

#include "obituary/fmplayer/fm_tables.h"

namespace obituary {
namespace {

constexpr int RowsPerPattern = 64;

constexpr std::uint8_t CmdSetDivisor = 0;
constexpr std::uint8_t CmdSetMultiplier = 1;
constexpr std::uint8_t CmdJumpToOrder = 2;
constexpr std::uint8_t CmdPatternBreak = 3;

}  // namespace

void SongState::StartSong(pc::ByteView song) {
  const std::optional<SongFile> file = SongFile::Parse(song);
  if (!file) {
    FallSilent();
    return;
  }
  song_ = *file;
  tempoMultiplier_ = song_.tempoMultiplier;
  tempoDivisor_ = song_.tempoDivisor;
  SeekPattern(song_.orderList.front());
}

// A multiplier of 4 and a divisor of 2 give 4 × 256 / 2 = 512, a row every 128 interrupts. Even
// 255 over 1 gives 65,280, which still fits.
std::uint16_t SongState::ComputeRowIncrement() const {
  return static_cast<std::uint16_t>(tempoMultiplier_ * 256 / tempoDivisor_);
}

void SongState::PlayRow() {
  while (const std::optional<SongEvent> event = SongEvent::Read(readPointer_)) {
    if (event->note) PlayNote(event->channel, *event->note, event->volume);
    if (event->command) RunCommand(*event->command);
  }
  // Read gives nothing both at the end of a row and on a failure; only the reader can tell them
  // apart.
  if (readPointer_.Failed()) {
    FallSilent();
  } else if (++rowCounter_ == RowsPerPattern) {
    rowCounter_ = 0;
    // A jump beyond the end of the list lands here too and starts the song over.
    if (++orderPosition_ >= std::ssize(song_.orderList)) orderPosition_ = 0;
    SeekPattern(song_.orderList[orderPosition_]);
  }
}

// There is no key-off: a channel sounds until its next note.
void SongState::PlayNote(int channel, SongEvent::Note note, std::uint8_t volume) {
  const std::optional<SongInstrument> instrument = song_.Instrument(note.instrument);
  if (channel >= FmCard::Channels || note.number >= NoteTable.size() || !instrument ||
      !FmCard::HasVolume(*instrument, volume)) {
    return;
  }
  // Releases the old note, whose key would otherwise still be down while the instrument's
  // registers change under it.
  card_.FmSetFrequency(channel, 0);
  card_.FmLoadInstrument(channel, *instrument, volume);
  card_.FmKeyOn(channel, NoteTable[note.number] | KeyOn);
}

void SongState::RunCommand(SongEvent::Command command) {
  switch (command.code) {
    case CmdSetDivisor:
      if (command.parameter != 0) tempoDivisor_ = command.parameter;
      break;
    case CmdSetMultiplier: tempoMultiplier_ = command.parameter; break;
    // The end of the pattern, which is still to come, adds the one back.
    case CmdJumpToOrder: orderPosition_ = command.parameter - 1; break;
    // PlayRow's own increment then makes 64, so the pattern ends with the current row.
    case CmdPatternBreak: rowCounter_ = RowsPerPattern - 1; break;
    default: break;
  }
}

void SongState::FallSilent() {
  tempoMultiplier_ = 0;  // No row is ever due again.
  card_.FmSilenceAll();
  onDamage_();
}

}  // namespace obituary
