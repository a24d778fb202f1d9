/*
 * Lays a score out as module rows, one row to a step and one channel to a voice. WriteChannel
 * fills in the notes first, and then ModuleRows puts the tempo and the pattern break into cells
 * whose command is still free. That order matters, because a cell holds just one command. Encode
 * finally turns each row into bytes.
 */
#include "tools/score/module_rows.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/score/pattern_list.h"

namespace tools::score {
namespace {

constexpr std::size_t Channels = 4;

// By the semitones below the pitch at which the sample was made.
constexpr std::array Periods{214, 226, 240, 254, 269, 285, 302, 320, 339, 360, 381, 404, 428,
                             453, 480, 508, 538, 570, 604, 640, 678, 720, 762, 808, 856};

// A module's tempo counts beats of four rows. A row has six ticks, and five of them run effects.
constexpr int RowsPerBeat = 4;
constexpr int EffectTicksPerRow = 5;
constexpr int LeastTempo = 32;
constexpr int MostTempo = 255;

constexpr int TicksPerSlide = 4;
// Lowers the volume by 15 a tick, or 75 over a row's five effect ticks, which silences even the
// full volume of 64.
constexpr int FastestFade = 0x0F;
constexpr double VibratosPerMinute = 330;
constexpr int VibratoCycle = 64;
constexpr int PeriodPerVibratoDepth = 120;  // About a quarter of a semitone each way.

enum class Effect {
  None = 0x0,
  SlideToNote = 0x3,
  Vibrato = 0x4,
  SlideVolume = 0xA,
  SetVolume = 0xC,
  BreakPattern = 0xD,
  SetTempo = 0xF,
};

struct Command {
  Effect effect = Effect::None;
  int parameter = 0;
};

struct Cell {
  int sample = 0;  // From 1.
  int period = 0;
  Command command;
};

using Row = std::array<Cell, Channels>;

int Period(const Note& note, const BankEntry& entry) {
  // A note above the sample's pitch wraps round to a huge number, so the one check below catches
  // both directions. A note 12 semitones down gets 428, twice the period of the top one.
  const std::size_t down = entry.pitches.front() - note.pitches.front();
  if (down >= Periods.size()) note.line.Fail("the slide is too wide");
  return Periods[down];
}

// Speed is how far each effect tick moves through the 64 places of the cycle. At 480 steps a
// minute there are 2400 such ticks, so it is 21120 / 2400, rounded to 9. A period of 428 gives
// depth 4, and the parameter is 94 in hex.
Command Vibrato(const Score& score, int period) {
  const double ticksPerMinute = score.stepsPerMinute * EffectTicksPerRow;
  const auto speed =
      static_cast<int>(std::lround(VibratoCycle * VibratosPerMinute / ticksPerMinute));
  const int depth = (period + PeriodPerVibratoDepth / 2) / PeriodPerVibratoDepth;
  return {Effect::Vibrato, std::min(speed, 0xF) << 4 | depth};
}

void WriteChannel(std::vector<Row>& rows, std::size_t channel, const Score& score,
                  const SampleBank& bank) {
  const Part& part = score.voices[channel].part;
  bool sounding = !part.back().IsRest();  // The first note follows the last.
  std::size_t entry = 0;
  int period = 0;
  int row = 0;
  for (std::size_t i = 0; i < part.size(); ++i) {
    const Note& note = part[i];
    Cell& cell = rows[row][channel];
    if (note.IsRest()) {
      // One fade is enough, so the rests that follow another rest stay empty and leave their
      // command free.
      if (sounding) cell.command = {Effect::SlideVolume, FastestFade};
    } else if (note.slide) {
      cell.period = Period(note, bank.Entries()[entry]);
      // The speed is rounded up so that the slide arrives within its row: from 428 to 381 is 47,
      // which gives 12 a tick and takes four of the five ticks. It is never 0, which would mean
      // the previous speed. No sample is set, so the old one sounds on.
      cell.command = {Effect::SlideToNote, std::abs(cell.period - period) / TicksPerSlide + 1};
    } else {
      entry = bank.EntryFor(part, i);
      cell.sample = static_cast<int>(entry) + 1;
      cell.period = Period(note, bank.Entries()[entry]);
      // Leaving out a volume that the instrument has anyway keeps the command free for
      // PlaceCommand.
      if (note.level != score.instruments[note.instrument].level) {
        cell.command = {Effect::SetVolume, ModuleVolume(note.level)};
      }
    }
    sounding = !note.IsRest();
    period = cell.period;
    // Vibrato starts on the second step, as the first may need its command for a slide or a
    // volume. A note of one step gets none.
    for (int step = 1; note.vibrato && step < note.steps; ++step) {
      rows[row + step][channel].command = Vibrato(score, period);
    }
    row += note.steps;
  }
}

// Which channel carries the command makes no difference, because tempo and break act on the whole
// module. Channels without a voice are free too.
void PlaceCommand(Row& row, Command command, const SourceLine& line) {
  for (Cell& cell : row) {
    if (cell.command.effect == Effect::None) {
      cell.command = command;
      return;
    }
  }
  line.Fail("the first and the last step each need a voice that is free of marks and dynamics");
}

Bytes Encode(const Row& row) {
  Bytes bytes;
  for (const Cell& cell : row) {
    // The sample number is split between the first and third bytes. Sample 18 at period 428 with
    // volume 32 becomes 11 AC 2C 20 in hex, the cast dropping the bits that belong elsewhere.
    for (const int byte :
         {(cell.sample & 0x10) | cell.period >> 8, cell.period,
          cell.sample << 4 | static_cast<int>(cell.command.effect), cell.command.parameter}) {
      bytes.push_back(static_cast<std::uint8_t>(byte));
    }
  }
  return bytes;
}

}  // namespace

// Turns decibels into a module's volume: 0 gives 64, and -6 gives 32.
int ModuleVolume(double level) {
  return static_cast<int>(std::lround(64 * std::pow(10, level / 20)));
}

std::vector<Bytes> ModuleRows(const Score& score, const SampleBank& bank) {
  if (score.voices.size() > Channels) score.voices[Channels].line.Fail("a module has four voices");
  // Rounds to the nearest whole tempo, so 482 steps a minute become 121 and play slightly fast.
  const int tempo = (score.stepsPerMinute + RowsPerBeat / 2) / RowsPerBeat;
  if (tempo < LeastTempo || tempo > MostTempo) {
    score.tempoLine.Fail("a module cannot take its steps at this pace");
  }

  std::vector<Row> rows(score.steps);
  for (std::size_t channel = 0; channel < score.voices.size(); ++channel) {
    WriteChannel(rows, channel, score, bank);
  }
  PlaceCommand(rows.front(), {Effect::SetTempo, tempo}, score.orderLine);
  // Without the break, a last pattern that is only partly filled would play on through its empty
  // rows.
  if (rows.size() % RowsPerPattern != 0) {
    PlaceCommand(rows.back(), {Effect::BreakPattern}, score.orderLine);
  }

  std::vector<Bytes> encoded(rows.size());
  std::transform(rows.begin(), rows.end(), encoded.begin(), Encode);
  return encoded;
}

}  // namespace tools::score
