#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tools/support/source_file.h"
#include "tools/voice/sound.h"

namespace tools::voice {

struct Range {
  double least;
  double most;
};

// The words of a line that is not blank, taken from left to right. A word that is missing or does
// not fit fails at the line.
class Statement {
 public:
  explicit Statement(const SourceLine& line) : line_{line}, words_{line.Words()} {}

  const SourceLine& Line() const { return line_; }
  const std::string& Keyword() const { return words_.front(); }
  bool AtEnd() const { return next_ == words_.size(); }

  const std::string& TakeWord();
  int TakeInteger(int least, int most) { return line_.Integer(TakeWord(), least, most); }
  double TakeReal(Range range) { return Real(TakeWord(), range); }

  // These take the rest of the line.
  std::string TakeText();
  Curve TakeCurve(Range range);
  std::vector<Note> TakeNotes();

 private:
  double Real(std::string_view word, Range range) const;

  const SourceLine& line_;
  std::vector<std::string> words_;
  std::size_t next_ = 1;
};

}  // namespace tools::voice
