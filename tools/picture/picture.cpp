#include "tools/picture/picture.h"

#include <algorithm>
#include <stdexcept>

#include "tools/picture/palette.h"

namespace tools::picture {
namespace {

constexpr int PatternSize = 4;
constexpr int PatternSteps = PatternSize * PatternSize;
constexpr std::array<int, PatternSteps> DitherPattern{0, 8,  2, 10, 12, 4, 14, 6,
                                                      3, 11, 1, 9,  15, 7, 13, 5};

// Neighbours up to this distance apart belong to a gradient, and others to an edge.
constexpr int GentleDistance = 600;

// How many times less the grain of a dither pattern disturbs than a wrong colour does.
constexpr int GrainTolerance = 8;

// Places in the list of colours, and how many steps of the pattern the second one gets.
struct Mix {
  std::size_t first = 0;
  std::size_t second = 0;
  int steps = 0;
};

// For each colour, how many more of its borders are gentle than sharp. A band of a gradient lies
// between others much like it, whereas a flat area ends in edges.
std::map<Colour, int> Gentleness(const Drawing& drawing) {
  std::map<Colour, int> gentleness;
  const auto compare = [&](const Colour& one, const Colour& other) {
    if (one == other) return;
    const int vote = Distance(one, other) <= GentleDistance ? 1 : -1;
    gentleness[one] += vote;
    gentleness[other] += vote;
  };
  for (std::size_t i = 0; i < drawing.size(); ++i) {
    if (i % Width > 0) compare(drawing[i], drawing[i - 1]);
    if (i >= Width) compare(drawing[i], drawing[i - Width]);
  }
  return gentleness;
}

Mix ChooseMix(const std::vector<Colour>& colours, const Colour& colour, bool dither) {
  Mix best{.first = Nearest(colours, Showable(colour))};
  const Colour& first = colours[best.first];
  if (!dither || first == Showable(colour)) return best;

  // A mix is judged by how far its mean is off, and a little by how grainy it looks.
  const Colour lack = Difference(colour, first);
  int least = Product(lack, lack) * PatternSteps * PatternSteps;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const Colour span = Difference(colours[i], first);
    const int gain = Product(lack, span);
    if (gain <= 0) continue;
    const int length = Product(span, span);
    const int steps = std::min((gain * PatternSteps + length / 2) / length, PatternSteps);
    Colour miss{};
    for (std::size_t c = 0; c < miss.size(); ++c)
      miss[c] = lack[c] * PatternSteps - span[c] * steps;
    const int cost = Product(miss, miss) + length * steps * (PatternSteps - steps) / GrainTolerance;
    if (cost < least) {
      least = cost;
      best = {best.first, i, steps};
    }
  }
  return best;
}

}  // namespace

Picture Reduce(const Drawing& drawing, const Palette& palette, bool dither) {
  Bytes entries;
  std::vector<Colour> colours;
  for (const auto& [entry, colour] : palette) {
    entries.push_back(static_cast<std::uint8_t>(entry));
    colours.push_back(colour);
  }

  std::map<Colour, int> gentleness = Gentleness(drawing);
  std::map<Colour, Mix> mixes;
  Picture picture{.palette = palette};
  for (std::size_t i = 0; i < drawing.size(); ++i) {
    const Colour& colour = drawing[i];
    if (!mixes.contains(colour)) {
      mixes[colour] = ChooseMix(colours, colour, dither && gentleness[colour] > 0);
    }
    const Mix& mix = mixes[colour];
    const int step = DitherPattern[i / Width % PatternSize * PatternSize + i % PatternSize];
    picture.pixels.push_back(entries[step < mix.steps ? mix.second : mix.first]);
  }
  return picture;
}

Picture CompilePicture(const Recipe& recipe, const std::filesystem::path& svg) {
  const Drawing drawing = RenderDrawing(svg);
  std::vector<Colour> pixels = drawing;
  bool named = recipe.sharers.empty();
  for (const std::filesystem::path& sharer : recipe.sharers) {
    if (std::filesystem::equivalent(sharer, svg)) {
      named = true;
    } else {
      const Drawing other = RenderDrawing(sharer);
      pixels.insert(pixels.end(), other.begin(), other.end());
    }
  }
  if (!named) throw std::runtime_error{svg.string() + ": the recipe's share rule leaves it out"};
  return Reduce(drawing, ChoosePalette(recipe, pixels), recipe.dither);
}

}  // namespace tools::picture
