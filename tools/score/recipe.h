// The recipe of a module's instrument: layers that sound together, one to a line.
//
//   tone harmonics 1 .6 .4 attack 20 decay 150 sustain .7 bloom .3
//   noise above 1200 below 3500 level .4 decay 60
//
// Any setting may be left out. Times are in milliseconds. Both kinds of layer have:
//
//   level       Its strength beside the other layers (1).
//   attack      The time in which it rises (2).
//   decay       The time in which it then dies away, quickly at first (200).
//
// A tone has besides:
//
//   harmonics   The strengths of the first, the second and so on (1).
//   ratio       Its frequency over that of the note (1).
//   sustain     The share of its strength that stays for as long as the note lasts (0).
//   bloom       How much slower each higher harmonic rises, as in brass (0).
//   damping     How much faster each higher harmonic dies, as in a string (0).
//   bend        The semitones by which it begins off its pitch (0),
//   glide       and the time in which it gets there (50).
//
// A noise lies between the frequencies `above` (100) and `below` (4000).
#pragma once

#include <vector>

#include "tools/support/source_file.h"

namespace tools::score {

// Times are in seconds from here on.
struct Envelope {
  double level;
  double attack;
  double decay;
  double sustain = 0;
};

struct Tone {
  Envelope envelope;
  std::vector<double> harmonics;
  double ratio;
  double bloom;
  double damping;
  double bend;
  double glide;
};

struct Noise {
  Envelope envelope;
  double above;
  double below;
};

struct Recipe {
  std::vector<Tone> tones;
  std::vector<Noise> noises;
};

Recipe ParseRecipe(const Source& lines);

}  // namespace tools::score
