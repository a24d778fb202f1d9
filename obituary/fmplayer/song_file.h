// A song file holds, one after the other:
//
//   4 bytes      the tempo's multiplier and divisor, the number of orders and that of instruments
//   orders       a pattern number each, counted from 0
//   instruments  a SongInstrument each, counted from 1
//   patterns     a word with the pattern's length, itself included, and 64 rows
//
// A row is a run of events that a zero byte ends. An event's first byte has the channel in bits 0
// to 4. Bit 5 announces a note and an instrument, bit 6 a volume, and bit 7 a command and its
// parameter, which follow in that order.
#pragma once

#include <cstdint>
#include <optional>

#include "obituary/fmplayer/fm_card.h"
#include "platform/base/bytes.h"
#include "platform/base/text.h"
#include "platform/services/pc.h"

namespace obituary {

// The largest song that can be loaded.
inline constexpr std::size_t HeapSize = 40'368;

// Reads the whole file, or ends the program with a line that says why not. Either way Ctrl-Break
// is ignored from here on.
pc::Bytes LoadSong(pc::Pc& pc, const pc::Text& name);

// A view of a song's bytes, which may be damaged in any way.
struct SongFile {
  // Gives nothing unless there is a tempo, an order and an instrument, and all of these are whole.
  static std::optional<SongFile> Parse(pc::ByteView song);

  std::optional<SongInstrument> Instrument(std::size_t number) const;
  // As much of the pattern's rows as the file holds, which is nothing if there is no such pattern.
  pc::ByteView PatternRows(int number) const;

  std::uint8_t tempoMultiplier = 0;
  std::uint8_t tempoDivisor = 1;
  pc::ByteView orderList;
  pc::ByteView instrumentTable;
  pc::ByteView patterns;
};

struct SongEvent {
  struct Note {
    std::uint8_t number = 0;
    std::uint8_t instrument = 0;
  };
  struct Command {
    std::uint8_t code = 0;
    std::uint8_t parameter = 0;
  };

  // Gives nothing at the end of a row, and when the reader fails.
  static std::optional<SongEvent> Read(pc::ByteReader& row);

  int channel = 0;
  std::optional<Note> note;
  std::uint8_t volume = FmCard::DefaultVolume;
  std::optional<Command> command;
};

}  // namespace obituary
