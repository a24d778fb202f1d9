/*
 * Reads text into numbered lines and turns their words into checked values. ParseSource does the
 * splitting for ReadSource too, and each line keeps its file and number. The conversions report a
 * misfit through Fail, which throws, so the code after a failed check does not run.
 */
#include "tools/support/source_file.h"

#include <charconv>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "platform/base/code_page.h"
#include "tools/support/tool.h"

namespace tools {
namespace {

// The whole word must be used up, so "12x" fails, as does a number too large for the type.
template <typename Number>
Number ParseNumber(const SourceLine& line, std::string_view word) {
  Number number{};
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  if (error != std::errc{} || end != word.end()) {
    line.Fail("'" + std::string{word} + "' is not a number");
  }
  return number;
}

}  // namespace

void SourceLine::Fail(const std::string& message) const {
  throw std::runtime_error{file + ":" + std::to_string(number) + ": " + message};
}

bool SourceLine::IsBlank() const { return text.find_first_not_of(" \t") == std::string::npos; }

std::vector<std::string> SourceLine::Words() const {
  std::istringstream stream{text};
  return {std::istream_iterator<std::string>{stream}, {}};
}

// Both bounds are allowed values.
int SourceLine::Integer(std::string_view word, int least, int most) const {
  const int integer = ParseNumber<int>(*this, word);
  if (integer < least || integer > most) {
    Fail(std::string{word} + " is not between " + std::to_string(least) + " and " +
         std::to_string(most));
  }
  return integer;
}

double SourceLine::Real(std::string_view word) const { return ParseNumber<double>(*this, word); }

std::string SourceLine::Codes(std::string_view utf8) const {
  const std::optional<std::string> codes = pc::FromUtf8(utf8);
  if (!codes) Fail("a character is not in code page 437");
  return *codes;
}

Source ParseSource(const std::string& file, std::string_view text) {
  Source source;
  std::istringstream stream{std::string{text}};
  int number = 0;
  for (std::string line; std::getline(stream, line);) {
    // Counting comes before comments are dropped, so the numbers match the file.
    ++number;
    // Only a "//" in the first column makes a comment. A dropped comment leaves no blank line, so
    // it does not part a paragraph.
    if (!line.starts_with("//")) source.push_back({file, number, line});
  }
  return source;
}

Source ReadSource(const std::filesystem::path& path) {
  const Bytes bytes = ReadFile(path);
  // The absolute path lets a message point to the file from whatever folder it is read in.
  return ParseSource(std::filesystem::absolute(path).string(),
                     std::string{bytes.begin(), bytes.end()});
}

}  // namespace tools
