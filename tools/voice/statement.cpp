#include "tools/voice/statement.h"

#include <sstream>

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
    if (time <= curve.points.back().time) line_.Fail("'" + word + "' is out of order");
    curve.points.push_back({time, Real(word.substr(colon + 1), range)});
  }
  return curve;
}

std::vector<Note> Statement::TakeNotes() {
  std::vector<Note> notes;
  do {
    const std::string& word = TakeWord();
    if (word == "|") continue;
    const std::size_t colon = word.find(':');
    const std::string name = word.substr(0, colon);
    Note& note = notes.emplace_back();
    if (name != "-") note.semitonesFromA4 = SemitonesFromA4(name);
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

int Statement::SemitonesFromA4(std::string_view name) const {
  constexpr std::string_view Keys = "c d ef g a b";
  const std::size_t key = name.size() < 2 ? std::string_view::npos : Keys.find(name.front());
  if (key == std::string_view::npos) line_.Fail("'" + std::string{name} + "' is not a note");
  const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  const int octave = line_.Integer(name.substr(accidental == 0 ? 1 : 2), 1, 7);
  return static_cast<int>(key) - static_cast<int>(Keys.find('a')) + accidental + 12 * (octave - 4);
}

}  // namespace tools::voice
