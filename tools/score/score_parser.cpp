/*
 * Turns the text of a score into voices written out in full. The source is first grouped into
 * statements, and a table then sends each one, by its first word, to the method that reads it.
 * These methods fill shared tables of names, where a name can be looked up only once its statement
 * has been read, so the order of the source matters. Patterns are kept to one side until an order
 * line copies them to the end of each voice.
 */
#include "tools/score/score_parser.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "tools/score/part_reader.h"

namespace tools::score {
namespace {

// A line at the margin and the indented lines below it.
struct Statement {
  SourceLine line;
  Words words;
  Source body;

  const std::string& Word(std::size_t index) const {
    if (index >= words.size()) line.Fail("'" + words.front() + "' needs more after it");
    return words[index];
  }
  Words From(std::size_t index) const {
    // Called only for its check that at least one word stands there.
    Word(index);
    return {words.begin() + static_cast<std::ptrdiff_t>(index), words.end()};
  }
};

struct Pattern {
  int steps = 0;
  std::map<int, Part> parts;  // By voice.
};

std::vector<Statement> Statements(const Source& source) {
  std::vector<Statement> statements;
  for (const SourceLine& line : source) {
    if (line.IsBlank()) continue;
    // A space at the start is what makes a line part of the statement above. Blank lines are
    // skipped before this, so they do not end a body.
    if (!line.text.starts_with(' ')) {
      statements.push_back({line, line.Words()});
    } else if (statements.empty()) {
      line.Fail("the indented line belongs to nothing");
    } else {
      statements.back().body.push_back(line);
    }
  }
  return statements;
}

double ParseLevel(const SourceLine& line, std::string_view word) {
  if (!word.ends_with("dB")) line.Fail("a level is written like -6dB");
  word.remove_suffix(2);
  const double level = line.Real(word);
  if (level > 0) line.Fail("0dB is the highest level");
  return level;
}

int Length(const Part& part) {
  int steps = 0;
  for (const Note& note : part) steps += note.steps;
  return steps;
}

class Parser {
 public:
  Score Parse(const Source& source) {
    struct Kind {
      void (Parser::*read)(const Statement&);
      bool hasBody = false;
    };
    const std::map<std::string, Kind> kinds{
        {"title", {&Parser::ReadTitle}},
        {"tempo", {&Parser::ReadTempo}},
        {"instrument", {&Parser::ReadInstrument, true}},
        {"drum", {&Parser::ReadInstrument, true}},
        {"voice", {&Parser::ReadVoice}},
        {"chord", {&Parser::ReadChord}},
        {"phrase", {&Parser::ReadPhrase}},
        {"pattern", {&Parser::ReadPattern, true}},
        {"order", {&Parser::ReadOrder}},
    };
    for (const Statement& statement : Statements(source)) {
      const Kind& kind = Find(kinds, statement.line, statement.Word(0), "statement");
      // Equal in both wrong cases: a body is due and there is none, or none is due and there is
      // one.
      if (kind.hasBody == statement.body.empty()) {
        statement.line.Fail(kind.hasBody ? "indented lines must follow"
                                         : "nothing goes below this");
      }
      (this->*kind.read)(statement);
    }
    // Must come first, because the next line takes the last line of the source.
    if (source.empty()) throw std::runtime_error{"the score is empty"};
    // Each pattern lasts at least one bar, so no steps means that no order was read.
    if (score_.steps == 0) source.back().Fail("the score has no order");
    return score_;
  }

 private:
  void ReadTitle(const Statement& statement) {
    const std::string& text = statement.line.text;
    // The search begins after the keyword, or a title such as "it" would be found inside "title".
    // Cutting from the text, and not joining the words, keeps the spacing within the title.
    score_.title = statement.line.Codes(text.substr(text.find(statement.Word(1), text.find(' '))));
  }

  void ReadTempo(const Statement& statement) {
    const SourceLine& line = statement.line;
    // Zero steps to the bar stands for "no tempo yet", here and in ReadPattern.
    if (names_.stepsPerBar != 0) line.Fail("a score has one tempo");
    // Read first, as the other two are multiplied by it. "tempo 120 4 4" gives 4 steps to the
    // beat, 16 to the bar and 480 a minute.
    names_.stepsPerBeat = line.Integer(statement.Word(3), 1, 12);
    names_.stepsPerBar = line.Integer(statement.Word(2), 1, 12) * names_.stepsPerBeat;
    score_.stepsPerMinute = line.Integer(statement.Word(1), 30, 300) * names_.stepsPerBeat;
    score_.tempoLine = line;
  }

  void ReadInstrument(const Statement& statement) {
    Instrument instrument{.line = statement.line, .name = statement.Word(1)};
    const bool isDrum = statement.Word(0) == "drum";
    if (isDrum) instrument.drumPitch = ParsePitch(statement.line, statement.Word(2));
    // The pitch of a drum pushes its level one word further on.
    instrument.level = ParseLevel(statement.line, statement.Word(isDrum ? 3 : 2));
    instrument.recipe = statement.body;
    // The size before the push is the index that the instrument is about to get. Names refer to
    // instruments by this index, so none may be removed or moved later.
    Define(names_.instruments, statement, static_cast<int>(score_.instruments.size()));
    score_.instruments.push_back(instrument);
  }

  void ReadVoice(const Statement& statement) {
    // ReadOrder lengthens every voice by the same steps. A voice added after it would lack those
    // already written.
    if (score_.steps != 0) statement.line.Fail("the voices come before the order");
    Voice voice{.line = statement.line};
    // The instrument may be left out. The voice then has to play drums or choose one with '@'
    // before its first note.
    if (statement.words.size() > 2) {
      voice.instrument = Find(names_.instruments, voice.line, statement.Word(2), "instrument");
    }
    Define(voices_, statement, static_cast<int>(score_.voices.size()));
    score_.voices.push_back(voice);
  }

  void ReadChord(const Statement& statement) {
    Pitches pitches;
    for (const std::string& word : statement.From(2)) {
      pitches.push_back(ParsePitch(statement.line, word));
    }
    if (!std::is_sorted(pitches.begin(), pitches.end())) {
      statement.line.Fail("the pitches of a chord go upwards");
    }
    Define(names_.chords, statement, pitches);
  }

  void ReadPhrase(const Statement& statement) {
    // Expanded when defined, so a phrase can use only those above it and never itself.
    Define(names_.phrases, statement, names_.Expand(statement.From(2)));
  }

  void ReadPattern(const Statement& statement) {
    if (names_.stepsPerBar == 0) statement.line.Fail("the tempo comes before the patterns");
    Pattern pattern;
    if (statement.words.size() > 2) {
      if (statement.Word(2) != "from") statement.line.Fail("only 'from' may follow the name");
      // A copy, so the changes below leave the other pattern as it was. It brings its length
      // along, which the voices given here must match.
      pattern = Find(patterns_, statement.line, statement.Word(3), "pattern");
    }

    // A voice may have several lines. They are gathered and read together, so that its length,
    // dynamic and instrument carry on from one to the next.
    std::map<int, Source> linesOfVoices;
    for (const SourceLine& line : statement.body) {
      linesOfVoices[Find(voices_, line, line.Words().front(), "voice")].push_back(line);
    }
    for (const auto& [voice, lines] : linesOfVoices) {
      const Part part =
          ReadPart(lines, names_, score_.instruments, score_.voices[voice].instrument);
      // Unless the length was copied, the first voice read sets it for the others.
      if (pattern.steps == 0) pattern.steps = Length(part);
      if (Length(part) != pattern.steps) lines.back().Fail("the voices differ in length");
      pattern.parts[voice] = part;
    }
    Define(patterns_, statement, pattern);
  }

  void ReadOrder(const Statement& statement) {
    score_.orderLine = statement.line;
    for (const std::string& name : statement.From(1)) {
      Pattern pattern = Find(patterns_, statement.line, name, "pattern");
      const Part rest{Note{.line = statement.line, .steps = pattern.steps}};
      for (int voice = 0; voice < std::ssize(score_.voices); ++voice) {
        // Adds the rest only where the voice has no part, and yields whichever is there. In a
        // pattern of 32 steps, a voice left out becomes one rest of 32. This changes the copy
        // alone, not the pattern in the table.
        const Part& part = pattern.parts.try_emplace(voice, rest).first->second;
        Part& whole = score_.voices[voice].part;
        whole.insert(whole.end(), part.begin(), part.end());
      }
      score_.steps += pattern.steps;
    }
  }

  template <typename Value>
  static void Define(Named<Value>& table, const Statement& statement, const Value& value) {
    // The name is the second word of every statement that defines one. A name already there keeps
    // its old value, and the second definition fails.
    if (!table.emplace(statement.Word(1), value).second) {
      statement.line.Fail("'" + statement.Word(1) + "' is defined twice");
    }
  }

  Score score_;
  Vocabulary names_;
  // The index of each voice in score_.voices, which is also the key in Pattern::parts.
  Named<int> voices_;
  Named<Pattern> patterns_;
};

}  // namespace

Score ParseScore(const Source& source) { return Parser{}.Parse(source); }

}  // namespace tools::score
