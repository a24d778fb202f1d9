/*
 * Translates a string of music macros into tones and silences with their lengths. The text is
 * first stripped of blanks and put in lower case, then eaten from the front, one command and its
 * number at a time. Octave and background mode go into the caller's settings, so they carry over
 * to the next string. An unknown command or a number out of range throws, and no entries are
 * returned.
 */
#include "ilvo/runtime/music_macros.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "ilvo/runtime/error.h"

namespace ilvo {
namespace {

constexpr pc::Ticks WholeNote = pc::ToTicks(pc::Seconds{2});
constexpr int QuarterNote = 4;
constexpr int ShortestNote = 64;
constexpr int TopOctave = 6;

// In hertz, from a to g.
constexpr std::array TopOctavePitches{7040, 7902, 4186, 4699, 5274, 5588, 6272};

std::string Normalised(std::string_view macros) {
  std::string text;
  for (const unsigned char character : macros) {
    // The character is unsigned because tolower is undefined for negative values other than EOF.
    if (character != ' ') text += static_cast<char>(std::tolower(character));
  }
  return text;
}

// Without digits, the default is used if there is one. Otherwise the number is still -1 and fails
// the range check, as does one too large for an int, since from_chars then leaves it unchanged.
int TakeNumber(std::string_view& rest, int least, int most, std::optional<int> ifAbsent = {}) {
  int number = -1;
  const char* const end = std::from_chars(rest.data(), rest.data() + rest.size(), number).ptr;
  if (end == rest.data() && ifAbsent) return *ifAbsent;
  if (number < least || number > most) throw RuntimeError{IllegalFunctionCall};
  rest.remove_prefix(end - rest.data());
  return number;
}

// Each octave down halves the pitch. For a in octave 2, 7040 is divided by 2^4, which gives 440
// hertz.
int Pitch(char note, int octave) {
  const double hertz = std::ldexp(TopOctavePitches[note - 'a'], octave - TopOctave);
  return static_cast<int>(std::lround(hertz));
}

}  // namespace

std::vector<MusicEntry> ParseMusic(std::string_view macros, MusicSettings& settings) {
  std::vector<MusicEntry> entries;
  // Must outlive the view that the loop shortens, which points into it.
  const std::string text = Normalised(macros);
  for (std::string_view rest = text; !rest.empty();) {
    const char command = rest.front();
    rest.remove_prefix(1);
    if (command >= 'a' && command <= 'g') {
      const pc::Ticks length = WholeNote / TakeNumber(rest, 1, ShortestNote, QuarterNote);
      // An eighth of the note is silent, so repeated notes stay apart. A quarter note of 500 ms
      // sounds for 437.5 ms and rests for 62.5, and tone and gap always add up to the full length.
      const pc::Ticks gap = length / 8;
      entries.push_back({Pitch(command, settings.octave), length - gap});
      entries.push_back({MusicEntry::Silence, gap});
    } else if (command == 'p') {
      // A pause has no default length, so a bare p is an error.
      entries.push_back({MusicEntry::Silence, WholeNote / TakeNumber(rest, 1, ShortestNote)});
    } else if (command == 'o') {
      settings.octave = TakeNumber(rest, 0, TopOctave);
    } else if (command == 'm' && rest.starts_with('b')) {
      rest.remove_prefix(1);
      settings.background = true;
    } else {
      throw RuntimeError{IllegalFunctionCall};
    }
  }
  return entries;
}

}  // namespace ilvo
