#pragma once

#include <string_view>

#include "tools/support/source_file.h"

namespace tools {

// A pitch counts semitones from c0.
inline constexpr int Octave = 12;
inline constexpr int ConcertA = 4 * Octave + 9;

// Reads a name such as c4, f#5 or bb2, and fails at the line for anything else.
int ParsePitch(const SourceLine& line, std::string_view word);

}  // namespace tools
