/*
 * Reads a recipe one rule to a line, skipping blank lines. ParseRule picks a rule by its first
 * word and its number of words together, so a known rule with the wrong number of words is
 * reported as no rule at all. Settings gather in one Recipe: a repeated limit replaces the earlier
 * one, while sharers add up.
 */
#include "tools/picture/recipe.h"

#include <string>

namespace tools::picture {
namespace {

Colour ParseColour(const SourceLine& line, const std::string& word) {
  if (word.size() != 7 || word.front() != '#' ||
      word.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
    line.Fail("'" + word + "' is not a colour of the form #rrggbb");
  }
  const int value = std::stoi(word.substr(1), nullptr, 16);
  // Pins are rounded as the drawing's pixels are, so that equal colours compare equal. For
  // example, #ff8000 is read as 255, 128, 0 and becomes 255, 129, 0.
  return Showable({value >> 16, value >> 8 & 0xFF, value & 0xFF});
}

void ParseRule(const SourceLine& line, Recipe& recipe) {
  const std::vector<std::string> words = line.Words();
  // There is a first word because ParseRecipe passes on no blank line.
  const std::string& rule = words.front();
  if (rule == "colours" && words.size() == 2) {
    recipe.colours = Limit{line.Integer(words[1], 1, PaletteSize), line};
  } else if (rule == "brightest" && words.size() == 2) {
    recipe.brightest = Limit{line.Integer(words[1], 0, FullLevel), line};
  } else if (rule == "pin" && words.size() == 3) {
    const int entry = line.Integer(words[1], 0, LastEntry);
    if (recipe.pins.contains(entry)) line.Fail("the entry is pinned already");
    recipe.pins[entry] = ParseColour(line, words[2]);
  } else if (rule == "share" && words.size() > 2) {
    // Names are taken from the recipe's own folder, not from the working directory.
    const std::filesystem::path folder = std::filesystem::path{line.file}.parent_path();
    for (const std::string& name : std::span{words}.subspan(1)) {
      recipe.sharers.push_back(folder / name);
    }
  } else if (rule == "dither" && words.size() == 1) {
    recipe.dither = true;
  } else {
    line.Fail("'" + line.text + "' is not a rule");
  }
}

}  // namespace

Recipe ParseRecipe(const Source& source) {
  Recipe recipe;
  for (const SourceLine& line : source) {
    if (!line.IsBlank()) ParseRule(line, recipe);
  }
  return recipe;
}

}  // namespace tools::picture
