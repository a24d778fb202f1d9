/*
 * Splits a line into a kind and named lists of words, then hands them out by name. Each Take
 * method removes what it returns, so whatever remains at Finish is a name that nobody asked for.
 * The line must not be blank, since its first word is the kind.
 */
#include "tools/score/settings.h"

#include <span>

namespace tools::score {

Settings::Settings(const SourceLine& line) : line_{line} {
  const std::vector<std::string> words = line.Words();
  kind_ = words.front();
  std::string name;
  for (const std::string& word : std::span{words}.subspan(1)) {
    // A small letter opens a setting, and other words go to the one last opened: "harmonics 1 .6
    // .4" gives one name with three words.
    if (word.front() >= 'a' && word.front() <= 'z') {
      name = word;
      if (!values_.try_emplace(name).second) line.Fail("'" + name + "' is given twice");
    } else if (name.empty()) {
      line.Fail(word + " belongs to no setting");
    } else {
      values_[name].push_back(word);
    }
  }
}

bool Settings::TakeFlag(const std::string& name) {
  // A flag is given by its name alone, so an entry without words counts as set.
  const auto setting = values_.extract(name);
  if (setting && !setting.mapped().empty()) line_.Fail("'" + name + "' takes no number");
  return !setting.empty();
}

int Settings::TakeInteger(const std::string& name, int most, int fallback) {
  const std::optional<std::string> word = TakeWord(name);
  return word ? line_.Integer(*word, 0, most) : fallback;
}

double Settings::TakeReal(const std::string& name, double least, double most, double fallback) {
  const std::optional<std::string> word = TakeWord(name);
  const double real = word ? line_.Real(*word) : fallback;
  // The fallback is checked too, so it must lie within the range.
  if (real < least || real > most) line_.Fail("'" + name + "' is out of range");
  return real;
}

std::vector<double> Settings::TakeReals(const std::string& name, std::vector<double> fallback) {
  const auto setting = values_.extract(name);
  if (!setting) return fallback;
  std::vector<double> reals;
  for (const std::string& word : setting.mapped()) reals.push_back(line_.Real(word));
  return reals;
}

void Settings::Finish() const {
  if (!values_.empty()) line_.Fail("'" + kind_ + "' has no '" + values_.begin()->first + "'");
}

std::optional<std::string> Settings::TakeWord(const std::string& name) {
  const auto setting = values_.extract(name);
  if (!setting) return std::nullopt;
  // A name without a number fails here and does not take the fallback, which is only for a name
  // that is absent.
  if (setting.mapped().size() != 1) line_.Fail("'" + name + "' takes one number");
  return setting.mapped().front();
}

}  // namespace tools::score
