// A picture's source is an SVG file with the viewBox "0 0 320 200" that paints every pixel. The
// screen shows it at 4:3, so its pixels are 1.2 times as high as they are wide. A recipe beside it
// says what the palette must be, one rule to a line. Every rule is optional.
//
//   colours 146         The palette has exactly this many different colours, the pinned ones among
//                       them. A drawing with too few fails. Without the rule, as many as fit.
//   brightest 44        A pixel or pin with a component above this level (0 to 63) fails. Level n
//                       stands for n × 255 / 63, so 44 allows up to #b4.
//   pin 255 #ffffff     The entry has this colour, written as in the SVG, and pixels of this colour
//                       get this entry. Of several entries pinned to one colour they get the
//                       highest. As many different pins as `colours` give the whole palette.
//   share a.svg b.svg   The palette is made for these drawings together, so it is the same
//                       whichever of them is compiled. Name them under DEPENDS in CMake as well.
//   dither              Gradients are dithered in a 4 × 4 pattern. Flat areas and edges stay clean.
//
// The other colours are chosen to suit the drawing and take the lowest free entries, but never
// entry 255, which a palette text file cannot set. Entries left over are black.
//
//   ilvotek_embedded_data(HorsePicture TOOL picture OPTIONS embedded
//     SOURCES show.recipe horse.svg DEPENDS bubble.svg)
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "tools/picture/colour.h"
#include "tools/support/source_file.h"

namespace tools::picture {

inline constexpr int PaletteSize = 256;
inline constexpr int LastEntry = PaletteSize - 1;

// The entries that are in use, by number.
using Palette = std::map<int, Colour>;

// A number, and the line to blame when a drawing does not keep to it.
struct Limit {
  int value = 0;
  SourceLine line;
};

struct Recipe {
  std::optional<Limit> colours;
  std::optional<Limit> brightest;
  Palette pins;
  std::vector<std::filesystem::path> sharers;
  bool dither = false;
};

Recipe ParseRecipe(const Source& source);

}  // namespace tools::picture
