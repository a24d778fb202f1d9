#include "tools/picture/palette.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

namespace tools::picture {
namespace {

constexpr int SettlingRounds = 3;

// How many pixels there are of each showable colour.
using Census = std::map<Colour, int>;

void CheckBrightness(const Limit& brightest, const Colour& colour) {
  const int level = Level(std::ranges::max(colour));
  if (level <= brightest.value) return;
  brightest.line.Fail("rgb(" + std::to_string(colour[0]) + ", " + std::to_string(colour[1]) + ", " +
                      std::to_string(colour[2]) + ") reaches level " + std::to_string(level));
}

// Adds the colour whose pixels are served worst, until there are enough or none is left.
void AddColours(std::vector<Colour>& chosen, std::size_t wanted, const Census& census) {
  struct Candidate {
    Colour colour;
    std::int64_t count = 0;
    std::int64_t error = 0;
  };
  const int farthest = Distance({0, 0, 0}, {255, 255, 255});
  std::vector<Candidate> candidates;
  for (const auto& [colour, count] : census) {
    const int distance =
        chosen.empty() ? farthest : Distance(chosen[Nearest(chosen, colour)], colour);
    candidates.push_back({colour, count, std::int64_t{count} * distance});
  }
  while (chosen.size() < wanted) {
    const Candidate worst = std::ranges::max(candidates, {}, &Candidate::error);
    if (worst.error == 0) return;
    chosen.push_back(worst.colour);
    for (Candidate& each : candidates) {
      each.error = std::min(each.error, each.count * Distance(each.colour, worst.colour));
    }
  }
}

// The member nearest to the group's mean. Being a colour of the drawing, it is sure to be used.
Colour Representative(const std::vector<Colour>& group, const Census& census) {
  Colour mean{};
  int total = 0;
  for (const Colour& colour : group) {
    const int count = census.at(colour);
    for (std::size_t i = 0; i < mean.size(); ++i) mean[i] += colour[i] * count;
    total += count;
  }
  // A flat area keeps its own colour, however its soft edges pull at the mean.
  const Colour commonest =
      std::ranges::max(group, {}, [&](const Colour& colour) { return census.at(colour); });
  if (census.at(commonest) * 2 > total) return commonest;

  for (int& component : mean) component /= std::max(total, 1);
  return group[Nearest(group, mean)];
}

// Moves each colour after the pinned ones to the middle of the pixels that it serves.
void Settle(std::vector<Colour>& chosen, std::size_t pinned, const Census& census) {
  std::vector<std::vector<Colour>> groups(chosen.size());
  for (const auto& [colour, count] : census) groups[Nearest(chosen, colour)].push_back(colour);
  for (std::size_t i = pinned; i < chosen.size(); ++i) {
    chosen[i] = Representative(groups[i], census);
  }
}

}  // namespace

Palette ChoosePalette(const Recipe& recipe, std::span<const Colour> pixels) {
  Census census;
  for (const Colour& pixel : pixels) ++census[Showable(pixel)];
  std::set<Colour> pinned;
  for (const auto& [entry, colour] : recipe.pins) pinned.insert(colour);
  if (recipe.brightest) {
    for (const Colour& colour : pinned) CheckBrightness(*recipe.brightest, colour);
    for (const auto& [colour, count] : census) CheckBrightness(*recipe.brightest, colour);
  }

  std::vector<int> freeEntries;
  for (int entry = 0; entry < LastEntry; ++entry) {
    if (!recipe.pins.contains(entry)) freeEntries.push_back(entry);
  }
  const std::size_t room = pinned.size() + freeEntries.size();
  const std::size_t wanted = recipe.colours ? recipe.colours->value : room;
  std::vector<Colour> chosen{pinned.begin(), pinned.end()};
  AddColours(chosen, std::min(wanted, room), census);
  if (recipe.colours && chosen.size() != wanted) {
    recipe.colours->line.Fail("the palette comes to " + std::to_string(chosen.size()) + " colours");
  }
  for (int round = 0; round < SettlingRounds; ++round) Settle(chosen, pinned.size(), census);

  Palette palette = recipe.pins;
  for (std::size_t i = pinned.size(); i < chosen.size(); ++i) {
    palette[freeEntries[i - pinned.size()]] = chosen[i];
  }
  return palette;
}

}  // namespace tools::picture
