// Music macros, in either case, with blanks ignored:
//
//   mb        from now on, play in the background
//   oN        octave N, from 0 to 6; middle C opens octave 2
//   a to g    a quarter note or, with a number N from 1 to 64 after it, 1/N of a whole note
//   pN        a pause of 1/N of a whole note
//
// The tempo is 120 quarter notes a minute.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/ticks.h"

namespace ilvo {

// What one string of macros leaves in force for the next.
struct MusicSettings {
  int octave = 4;
  bool background = false;
};

// A pause is one entry. A note is two: its tone, and the silence that parts it from the next.
struct MusicEntry {
  static constexpr int Silence = 0;

  int hertz = Silence;
  pc::Ticks length{0};
};

std::vector<MusicEntry> ParseMusic(std::string_view macros, MusicSettings& settings);

}  // namespace ilvo
