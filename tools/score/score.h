// A piece of music, written out in full from its first step to its last.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/support/note_name.h"
#include "tools/support/source_file.h"

namespace tools::score {

// In semitones above c0, the lowest first.
using Pitches = std::vector<int>;

struct Instrument {
  SourceLine line;
  std::string name;
  double level = 0;  // In decibels.
  std::optional<int> drumPitch;
  Source recipe;  // Each format has recipes of its own kind.
};

struct Note {
  SourceLine line;
  int steps = 0;
  Pitches pitches;
  int instrument = 0;
  double level = 0;  // In decibels: the instrument's and the dynamic's together.
  bool slide = false;
  bool vibrato = false;

  bool IsRest() const { return pitches.empty(); }
};

using Part = std::vector<Note>;

struct Voice {
  SourceLine line;
  std::optional<int> instrument;
  Part part;
};

struct Score {
  std::string title;  // In code page 437.
  SourceLine tempoLine;
  int stepsPerMinute = 0;
  SourceLine orderLine;
  int steps = 0;  // The length of every voice's part.
  std::vector<Instrument> instruments;
  std::vector<Voice> voices;
};

}  // namespace tools::score
