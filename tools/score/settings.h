// A line of a recipe: its kind, and then names that are each followed by their numbers.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/support/source_file.h"

namespace tools::score {

// A setting is taken once. Whatever does not fit fails at the line.
class Settings {
 public:
  explicit Settings(const SourceLine& line);

  const std::string& Kind() const { return kind_; }

  bool TakeFlag(const std::string& name);
  int TakeInteger(const std::string& name, int most, int fallback);
  double TakeReal(const std::string& name, double least, double most, double fallback);
  std::vector<double> TakeReals(const std::string& name, std::vector<double> fallback);

  // Fails if a setting was not taken, as happens to a misspelt one.
  void Finish() const;

 private:
  std::optional<std::string> TakeWord(const std::string& name);

  SourceLine line_;
  std::string kind_;
  std::map<std::string, std::vector<std::string>> values_;
};

}  // namespace tools::score
