/*
 * Takes apart the words of one line: the Take methods move a shared position forward, and numbers
 * are checked against a range as they are read. A misfit ends in a failure at the line, so a
 * caller gets a complete value or none.
 */
#include "tools/voice/statement.h"

#include <sstream>

#include "tools/support/note_name.h"

namespace tools::voice {
namespace {

constexpr Range PointTimes{0, 60};
constexpr Range Beats{0.1, 32};

}  // namespace

const std::string& Statement::TakeWord() {
  if (AtEnd()) line_.Fail("'" + Keyword() + "' needs more after it");
  return words_[next_++];
}

std::string Statement::TakeText() {
  std::string text = TakeWord();
  while (!AtEnd()) text.append(" ").append(TakeWord());
  return text;
}

Curve Statement::TakeCurve(Range range) {
  Curve curve = Curve::Flat(TakeReal(range));
  while (!AtEnd()) {
    const std::string& word = TakeWord();
    const std::size_t colon = word.find(':');
    if (colon == std::string::npos) line_.Fail("'" + word + "' is not TIME:VALUE");
    const double time = Real(word.substr(0, colon), PointTimes);
    // Times must strictly rise, so 0.5:1 0.5:0 fails; a jump needs two slightly different times.
    if (time <= curve.points.back().time) line_.Fail("'" + word + "' is out of order");
    curve.points.push_back({time, Real(word.substr(colon + 1), range)});
  }
  return curve;
}

std::vector<Note> Statement::TakeNotes() {
  std::vector<Note> notes;
  do {
    const std::string& word = TakeWord();
    // In a do-while this goes on to the AtEnd test, so a bar may end the line, and a line of bars
    // alone gives no notes.
    if (word == "|") continue;
    const std::size_t colon = word.find(':');
    // Without a colon, npos makes this the whole word.
    const std::string name = word.substr(0, colon);
    Note& note = notes.emplace_back();
    if (name != "-") note.semitonesFromA4 = ParsePitch(line_, name) - ConcertA;
    if (colon != std::string::npos) note.beats = Real(word.substr(colon + 1), Beats);
  } while (!AtEnd());
  return notes;
}

double Statement::Real(std::string_view word, Range range) const {
  const double real = line_.Real(word);
  if (real >= range.least && real <= range.most) return real;
  std::ostringstream message;
  message << word << " is not between " << range.least << " and " << range.most;
  line_.Fail(message.str());
}

}  // namespace tools::voice
