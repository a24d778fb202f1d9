// The text sources in the data folders, as lines that know where they stand.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct SourceLine {
  std::string file;
  int number = 0;
  std::string text;  // UTF-8, without the line end.

  // Throws std::runtime_error with "file:line: message".
  [[noreturn]] void Fail(const std::string& message) const;

  bool IsBlank() const;
  std::vector<std::string> Words() const;

  // The rest fail at this line when their word or text does not fit.
  int Integer(std::string_view word, int least, int most) const;
  double Real(std::string_view word) const;
  std::string Codes(std::string_view utf8) const;  // In code page 437.
};

using Source = std::vector<SourceLine>;

// Lines that begin with "//" are comments and are left out. Blank lines stay.
Source ParseSource(const std::string& file, std::string_view text);
Source ReadSource(const std::filesystem::path& path);

}  // namespace tools
