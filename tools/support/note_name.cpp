/*
 * Turns the name of a note into a count of semitones.
 */
#include "tools/support/note_name.h"

#include <string>

namespace tools {

int ParsePitch(const SourceLine& line, std::string_view word) {
  // A letter's index is its semitone above c, with a blank for each black key. So f#5 gives 5 * 12
  // + 5 + 1 = 66.
  constexpr std::string_view Keyboard = "c d ef g a b";
  const bool sharp = word.size() == 3 && word[1] == '#';
  const bool flat = word.size() == 3 && word[1] == 'b';
  // The length test comes first, so an empty word fails before front() is reached.
  if ((word.size() != 2 && !sharp && !flat) || word.front() < 'a' || word.front() > 'g' ||
      word.back() < '1' || word.back() > '6') {
    line.Fail(std::string{word} + " is not a note from c1 to b6");
  }
  const int semitone =
      static_cast<int>(Keyboard.find(word.front())) + (sharp ? 1 : 0) - (flat ? 1 : 0);
  return (word.back() - '0') * Octave + semitone;
}

}  // namespace tools
