/*
 * Turns the lines of one voice in one pattern into a list of notes and rests. Phrases are put in
 * place first, then each word either changes the state that later notes inherit (length, dynamic,
 * instrument) or adds to the part. Steps are counted as notes are read and checked at each bar
 * line. The state lasts for all the lines given to one reader, and each call of ReadPart starts
 * with a new one.
 */
#include "tools/score/part_reader.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tools::score {
namespace {

constexpr std::array<std::string_view, 5> Dynamics{"f", "mf", "mp", "p", "pp"};
constexpr double DecibelsPerDynamic = -3;

bool TakePrefix(std::string& word, char mark) {
  if (!word.starts_with(mark)) return false;
  word.erase(0, 1);
  return true;
}

bool TakeSuffix(std::string& word, char mark) {
  if (!word.ends_with(mark)) return false;
  word.pop_back();
  return true;
}

class PartReader {
 public:
  PartReader(const Vocabulary& names, const std::vector<Instrument>& instruments,
             std::optional<int> instrument)
      : names_{names}, instruments_{instruments}, instrument_{instrument} {}

  Part Read(const Source& lines) {
    for (const SourceLine& line : lines) {
      const Words words = line.Words();
      if (words.back() != "|") line.Fail("the line does not end with a bar line");
      // Only the number starts again with the line. The bar before is kept, so a line may open
      // with a repeat of the last bar of the line above.
      barNumber_ = 1;
      for (const std::string& word : names_.Expand({words.begin() + 1, words.end()})) {
        if (word == "|") {
          EndBar(line);
        } else if (word == "%") {
          // The words are read anew, so a note without a length of its own takes the one in force
          // now. ReadWord adds to bar_ and leaves barBefore_ as it is, which keeps this loop
          // valid.
          for (const std::string& repeated : barBefore_) ReadWord(line, repeated);
        } else {
          ReadWord(line, word);
        }
      }
    }
    return part_;
  }

 private:
  void EndBar(const SourceLine& line) {
    if (stepsInBar_ != names_.stepsPerBar) {
      line.Fail("bar " + std::to_string(barNumber_) + " has " + std::to_string(stepsInBar_) +
                " steps, not " + std::to_string(names_.stepsPerBar));
    }
    barBefore_ = std::exchange(bar_, {});
    stepsInBar_ = 0;
    ++barNumber_;
  }

  void ReadWord(const SourceLine& line, std::string word) {
    // Kept before any marks are taken off, so that a repeat sees the whole word.
    bar_.push_back(word);
    const auto* const dynamic = std::find(Dynamics.begin(), Dynamics.end(), word);
    if (dynamic != Dynamics.end()) {
      // The place in the list is the number of steps down: "mp" is at 2 and gives -6 dB.
      dynamic_ = DecibelsPerDynamic * static_cast<double>(dynamic - Dynamics.begin());
    } else if (TakePrefix(word, '@')) {
      instrument_ = Find(names_.instruments, line, word, "instrument");
    } else {
      ReadNote(line, word);
    }
  }

  void ReadNote(const SourceLine& line, std::string word) {
    Note note{.line = line};
    note.slide = TakePrefix(word, '/');
    // Marks come off from the outside in. A note with both has the tilde last, as in c4:2'~.
    note.vibrato = TakeSuffix(word, '~');
    const bool staccato = TakeSuffix(word, '\'');
    if (const std::size_t colon = word.find(':'); colon != std::string::npos) {
      length_ = line.Integer(word.substr(colon + 1), 1, names_.stepsPerBar);
      word.erase(colon);
    }
    stepsInBar_ += length_;
    // An odd length gives the extra step to the sound: 5 steps become 3 and 2. A single step stays
    // whole, as 1 / 2 is 0.
    const int silence = staccato ? length_ / 2 : 0;
    note.steps = length_ - silence;

    if (word == "-") {
      if (part_.empty()) line.Fail("there is no note to go on with");
      // Lengthens the entry before and adds none, so a note held over a bar line is not struck
      // again.
      part_.back().steps += note.steps;
    } else {
      if (word != "r") SetSound(note, word);
      // Must be asked before the note is added, because it looks at the last entry of the part. A
      // rest there has no pitches and so refuses the slide.
      if (note.slide && !CanSlideTo(note)) {
        line.Fail("a slide joins two single notes of one instrument");
      }
      part_.push_back(note);
    }
    if (silence > 0) part_.push_back({.line = line, .steps = silence});
  }

  void SetSound(Note& note, const std::string& word) const {
    const auto drum = names_.instruments.find(word);
    // A drum brings its own instrument and pitch, and leaves the voice's instrument as it was.
    if (drum != names_.instruments.end() && instruments_[drum->second].drumPitch) {
      note.instrument = drum->second;
      note.pitches = {*instruments_[drum->second].drumPitch};
    } else {
      const auto chord = names_.chords.find(word);
      note.pitches =
          chord != names_.chords.end() ? chord->second : Pitches{ParsePitch(note.line, word)};
      if (!instrument_) note.line.Fail("the voice has no instrument");
      note.instrument = *instrument_;
    }
    note.level = instruments_[note.instrument].level + dynamic_;
  }

  bool CanSlideTo(const Note& note) const {
    return !part_.empty() && part_.back().pitches.size() == 1 && note.pitches.size() == 1 &&
           part_.back().instrument == note.instrument;
  }

  const Vocabulary& names_;
  const std::vector<Instrument>& instruments_;
  std::optional<int> instrument_;
  // Reads names_, which must therefore be declared above it.
  int length_ = names_.stepsPerBeat;
  double dynamic_ = 0;
  Words bar_;
  Words barBefore_;
  int barNumber_ = 1;  // Within the line.
  int stepsInBar_ = 0;
  Part part_;
};

}  // namespace

// One pass is enough, because the parser stores each phrase with its own phrases already expanded.
Words Vocabulary::Expand(const Words& words) const {
  Words expanded;
  for (const std::string& word : words) {
    if (const auto phrase = phrases.find(word); phrase != phrases.end()) {
      expanded.insert(expanded.end(), phrase->second.begin(), phrase->second.end());
    } else {
      expanded.push_back(word);
    }
  }
  return expanded;
}

Part ReadPart(const Source& lines, const Vocabulary& names,
              const std::vector<Instrument>& instruments, std::optional<int> firstInstrument) {
  return PartReader{names, instruments, firstInstrument}.Read(lines);
}

}  // namespace tools::score
