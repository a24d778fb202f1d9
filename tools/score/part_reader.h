// Reads what one voice plays in one pattern.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/score/score.h"

namespace tools::score {

using Words = std::vector<std::string>;

template <typename Value>
using Named = std::map<std::string, Value>;

template <typename Value>
const Value& Find(const Named<Value>& table, const SourceLine& line, const std::string& name,
                  std::string_view kind) {
  const auto found = table.find(name);
  if (found == table.end()) line.Fail("there is no " + std::string{kind} + " '" + name + "'");
  return found->second;
}

// What the score has defined so far.
struct Vocabulary {
  int stepsPerBeat = 0;
  int stepsPerBar = 0;
  Named<int> instruments;
  Named<Pitches> chords;
  Named<Words> phrases;

  // Puts the words of each phrase in the place of its name.
  Words Expand(const Words& words) const;
};

// Each of the lines begins with the name of the voice.
Part ReadPart(const Source& lines, const Vocabulary& names,
              const std::vector<Instrument>& instruments, std::optional<int> firstInstrument);

}  // namespace tools::score
