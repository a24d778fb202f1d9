/*
 * Turns a song file into views that the player can walk through. LoadSong reads the bytes,
 * SongFile::Parse splits them into tempo, orders, instruments and patterns, PatternRows finds one
 * pattern, and SongEvent::Read takes its events one by one. The views point into the loaded bytes,
 * which have to outlive them.
 */
#include "obituary/fmplayer/song_file.h"

#include <algorithm>

namespace obituary {
namespace {

constexpr int NoMemoryExitCode = 1;
constexpr int DiskReadError = 100;

constexpr std::size_t LengthWord = 2;

// The first byte of an event.
constexpr std::uint8_t EndOfRow = 0;
constexpr std::uint8_t ChannelBits = 0x1F;
constexpr std::uint8_t HasNote = 0x20;
constexpr std::uint8_t HasVolume = 0x40;
constexpr std::uint8_t HasCommand = 0x80;

[[noreturn]] void RunTimeError(pc::Pc& pc, const pc::Text& name, int number) {
  pc.host.Warn(name.Utf8() + " cannot be read");
  pc.console.WriteLine("Run-time error " + pc::Text::FromNumber(number));
  pc::Dos::Exit(number);
}

}  // namespace

pc::Bytes LoadSong(pc::Pc& pc, const pc::Text& name) {
  pc.console.SetBreakCheck(false);
  const pc::DosResult<pc::FileHandle> file = pc.files.Open(name, pc::DosFiles::ReadOnlyMode);
  if (file.Failed()) RunTimeError(pc, name, static_cast<int>(file.error));

  // One byte beyond the heap tells a song that is too large, whatever its size.
  pc::Bytes song(HeapSize + 1);
  const pc::DosResult<std::size_t> size = pc.files.Read(file.value, song);
  pc.files.Close(file.value);
  if (size.Failed()) RunTimeError(pc, name, DiskReadError);
  if (size.value == 0 || size.value > HeapSize) {
    pc.host.Warn(name.Utf8() + (size.value == 0 ? " is empty" : " is too large"));
    pc.console.WriteLine("Not enough memory!");
    pc::Dos::Exit(NoMemoryExitCode);
  }
  song.resize(size.value);
  song.shrink_to_fit();
  return song;
}

std::optional<SongFile> SongFile::Parse(pc::ByteView song) {
  pc::ByteReader reader{song};
  // A braced list is evaluated from left to right, so the multiplier's byte is read before the
  // divisor's. The pairs in SongEvent::Read rest on the same rule.
  SongFile file{.tempoMultiplier = reader.Byte(), .tempoDivisor = reader.Byte()};
  const std::size_t orders = reader.Byte();
  const std::size_t instruments = reader.Byte();
  file.orderList = reader.Take(orders);
  file.instrumentTable = reader.Take(instruments * SongInstrument::extent);
  file.patterns = reader.Rest();
  // A divisor of 0 has to be turned away here, because ComputeRowIncrement divides by it, and
  // StartSong takes the first order without asking whether there is one.
  if (reader.Failed() || file.tempoDivisor == 0 || orders == 0 || instruments == 0) {
    return std::nullopt;
  }
  return file;
}

std::optional<SongInstrument> SongFile::Instrument(std::size_t number) const {
  // Numbers start at 1, so this product is where the entry ends: number 2 ends at 28 and covers
  // bytes 14 to 27.
  const std::size_t end = number * SongInstrument::extent;
  if (number == 0 || end > instrumentTable.size()) return std::nullopt;
  return instrumentTable.first(end).last<SongInstrument::extent>();
}

pc::ByteView SongFile::PatternRows(int number) const {
  pc::ByteReader reader{patterns};
  pc::ByteView rows;
  // Patterns have no index, so the earlier ones are stepped over: number 2 takes three turns and
  // keeps the rows of the third.
  for (int pattern = 0; pattern <= number; ++pattern) {
    const std::size_t length = reader.Word();
    // The length counts its own two bytes. A smaller one would wrap round in the unsigned
    // subtraction below.
    if (length < LengthWord) return {};
    rows = reader.Take(std::min(length - LengthWord, reader.Rest().size()));
  }
  return rows;
}

std::optional<SongEvent> SongEvent::Read(pc::ByteReader& row) {
  const std::uint8_t first = row.Byte();
  SongEvent event{.channel = first & ChannelBits};
  // A first byte of 0x65 means channel 5 with a note and a volume, so three more bytes are taken:
  // note, instrument, volume.
  if ((first & HasNote) != 0) event.note = Note{row.Byte(), row.Byte()};
  if ((first & HasVolume) != 0) event.volume = row.Byte();
  if ((first & HasCommand) != 0) event.command = Command{row.Byte(), row.Byte()};
  if (first == EndOfRow || row.Failed()) return std::nullopt;
  return event;
}

}  // namespace obituary
