#include "tools/score/song_writer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/ticks.h"
#include "tools/score/fm_patch.h"
#include "tools/score/pattern_list.h"

namespace tools::score {
namespace {

constexpr std::size_t Channels = 9;
constexpr std::size_t MostInstruments = 99;
constexpr std::size_t LargestSong = 40368;  // The heap of the program that plays it.

constexpr int HasNote = 0x20;
constexpr int HasVolume = 0x40;
constexpr int HasCommand = 0x80;
constexpr int CmdPatternBreak = 3;
constexpr int EndOfRow = 0;

// The player cannot end a note. A rest is therefore a note with no pitch on an instrument that
// never rises, which follows the score's own.
constexpr int NoPitch = 12;
constexpr std::string_view SilentRecipe = "modulator attack 0 attenuation 63\ncarrier attack 0";
constexpr double SilentLevel = -96;

void AppendBytes(Bytes& bytes, std::initializer_list<int> more) {
  for (const int byte : more) bytes.push_back(static_cast<std::uint8_t>(byte));
}

// A volume scales the carrier's attenuation by 64ths, so less is louder. Every carrier is stored
// with 63, which makes the attenuation one less than the volume.
int Volume(double level) {
  constexpr double DecibelsPerStep = -0.75;
  return std::min(static_cast<int>(std::lround(level / DecibelsPerStep)) + 1, 64);
}

// The multiplier and the divisor that come nearest to the pace.
Bytes Tempo(int stepsPerMinute) {
  constexpr double TicksPerMinute = 60.0 * pc::TicksPerSecond / 12'428;
  const double wanted = stepsPerMinute / TicksPerMinute * 0x10000;
  Bytes best;
  double leastError = std::numeric_limits<double>::max();
  for (int divisor = 1; divisor <= UINT8_MAX; ++divisor) {
    const auto multiplier = static_cast<int>(std::lround(wanted * divisor / 0x100));
    const int increment = multiplier * 0x100 / divisor;
    if (multiplier <= UINT8_MAX && std::abs(increment - wanted) < leastError) {
      leastError = std::abs(increment - wanted);
      best = {static_cast<std::uint8_t>(multiplier), static_cast<std::uint8_t>(divisor)};
    }
  }
  return best;
}

// A channel plays one note of each of the part's chords, counted from the lowest.
void WriteChannel(std::vector<Bytes>& rows, int channel, const Score& score, const Part& part,
                  std::size_t rank) {
  const int silentInstrument = static_cast<int>(score.instruments.size()) + 1;
  bool sounding = rank < part.back().pitches.size();  // The first note follows the last.
  int row = 0;
  for (const Note& note : part) {
    if (note.slide || note.vibrato) note.line.Fail("a song has no slides or vibrato marks");
    const bool plays = rank < note.pitches.size();
    if (plays) {
      const int pitch = note.pitches[rank];
      const bool hasVolume = note.level != score.instruments[note.instrument].level;
      AppendBytes(rows[row], {channel | HasNote | (hasVolume ? HasVolume : 0),
                              pitch / Octave << 4 | pitch % Octave, note.instrument + 1});
      if (hasVolume) AppendBytes(rows[row], {Volume(note.level)});
    } else if (sounding) {
      AppendBytes(rows[row], {channel | HasNote, NoPitch, silentInstrument});
    }
    sounding = plays;
    row += note.steps;
  }
}

std::vector<Bytes> SongRows(const Score& score) {
  std::vector<Bytes> rows(score.steps);
  int channel = 0;
  for (const Voice& voice : score.voices) {
    std::size_t width = 0;
    for (const Note& note : voice.part) width = std::max(width, note.pitches.size());
    if (channel + width > Channels) voice.line.Fail("the chip has only nine channels");
    for (std::size_t rank = 0; rank < width; ++rank) {
      WriteChannel(rows, channel++, score, voice.part, rank);
    }
  }
  if (rows.size() % RowsPerPattern != 0) AppendBytes(rows.back(), {HasCommand, CmdPatternBreak, 0});
  for (Bytes& row : rows) row.push_back(EndOfRow);
  return rows;
}

}  // namespace

Bytes WriteSong(const Score& score) {
  std::vector<Instrument> instruments = score.instruments;
  instruments.push_back({.level = SilentLevel, .recipe = ParseSource("", SilentRecipe)});
  const PatternList list = CutIntoPatterns(SongRows(score));

  Bytes song = Tempo(score.stepsPerMinute);
  AppendBytes(song, {static_cast<int>(list.order.size()), static_cast<int>(instruments.size())});
  Append(song, list.order);
  for (const Instrument& instrument : instruments) {
    AppendBytes(song, {0, 0, Volume(instrument.level)});
    Append(song, ParsePatch(instrument));
  }
  for (const Bytes& pattern : list.patterns) {
    AppendWord(song, pattern.size() + 2);
    Append(song, pattern);
  }
  if (instruments.size() > MostInstruments || list.order.size() > UINT8_MAX ||
      song.size() > LargestSong) {
    score.orderLine.Fail("the piece is too large for the player");
  }
  return song;
}

}  // namespace tools::score
