/*
 * Compiles drawings with short recipes and looks at the palette entries that their pixels get. The
 * recipe text is parsed under the name test.recipe, which is how the error messages refer to it,
 * while the drawings are real files in a fixed folder. The tests cover the number of colours,
 * pinned entries, dithering, shared palettes and the refusals.
 */
#include "tools/picture/picture.h"

#include <gmock/gmock.h>

#include <set>

namespace tools::picture {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;

Picture Compile(std::string_view recipe, const std::string& svg) {
  const std::filesystem::path folder{DRAWINGS};
  return CompilePicture(ParseRecipe(ParseSource(folder / "test.recipe", recipe)), folder / svg);
}

// Because the result is a set, a single element means that the whole area has one entry.
std::set<int> EntriesIn(const Picture& picture, int left, int top, int width, int height) {
  std::set<int> entries;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) entries.insert(picture.pixels[y * Width + x]);
  }
  return entries;
}

TEST(Picture, ShowsExactlyTheNumberOfColoursAskedFor) {
  const Picture picture = Compile("colours 40\nbrightest 44\ndither", "dusk.svg");
  std::set<Colour> shown;
  // `at` throws if a pixel uses an entry that the palette lacks.
  for (const int entry : picture.pixels) shown.insert(picture.palette.at(entry));
  EXPECT_THAT(shown, SizeIs(40));
  EXPECT_THAT(shown, Contains(Showable({0x60, 0x40, 0x50})));
}

TEST(Picture, PixelsOfAPinnedColourGetItsHighestEntry) {
  const Picture picture = Compile("pin 255 #ffffff\npin 15 #ffffff\npin 0 #ff0000", "disc.svg");
  // White is pinned twice, at 255 and at 15. The white area must use the higher one, while entry
  // 15 still keeps its colour.
  EXPECT_THAT(EntriesIn(picture, 0, 0, Width, 40), ElementsAre(255));
  EXPECT_THAT(EntriesIn(picture, 150, 90, 20, 20), ElementsAre(0));
  EXPECT_EQ(picture.palette.at(15), (Colour{255, 255, 255}));
}

TEST(Picture, DitheringMixesAGivenPaletteInGradientsOnly) {
  const std::string given = "colours 2\npin 3 #000040\npin 7 #b48060\n";
  // Without dithering these rows are plainly entry 3, the nearer of the two colours. That makes
  // the light pixels found further down the work of `dither`.
  EXPECT_THAT(EntriesIn(Compile(given, "dusk.svg"), 0, 48, 8, 8), ElementsAre(3));

  const Picture dithered = Compile(given + "dither", "dusk.svg");
  // A flat area must stay in one entry even with dithering on.
  EXPECT_THAT(EntriesIn(dithered, 100, 0, 100, Height), SizeIs(1));
  int light = 0;
  for (int y = 48; y < 52; ++y) {
    for (int x = 0; x < 4; ++x) light += dithered.pixels[y * Width + x] == 7 ? 1 : 0;
  }
  // Row 50 of 200 is a quarter of the way from dark to light, so 4 of the 16 pixels in the square
  // should be light.
  EXPECT_EQ(light, 4) << "a quarter of the way down";
}

TEST(Picture, SharersGetOnePaletteThatServesBoth) {
  const std::string recipe = "colours 16\nshare disc.svg dusk.svg";
  const Palette palette = Compile(recipe, "dusk.svg").palette;
  EXPECT_EQ(palette, Compile(recipe, "disc.svg").palette);
  // The red comes from the disc, so finding it in the palette compiled for the dusk shows that
  // both drawings were counted.
  EXPECT_THAT(palette, Contains(testing::Pair(testing::_, Colour{255, 0, 0})));
}

TEST(Picture, SourceThatDoesNotFitFails) {
  struct Case {
    std::string recipe, svg, message;
  };
  const std::vector<Case> cases{
      {"\nbrightest 43", "dusk.svg", "test.recipe:2: rgb(178, "},
      {"brightest 44\npin 1 #00b500", "dusk.svg", "test.recipe:1: rgb(0, 182, 0) reaches level 45"},
      {"colours 200", "disc.svg", "test.recipe:1: the palette comes to"},
      {"colours 1\npin 0 #000000\npin 1 #ffffff", "disc.svg", "comes to 2 colours"},
      {"pin 1 #000000\npin 1 #ffffff", "disc.svg", "test.recipe:2: the entry is pinned"},
      {"pin 1 #fff", "disc.svg", "test.recipe:1: '#fff' is not a colour"},
      {"colours", "disc.svg", "test.recipe:1: 'colours' is not a rule"},
      {"share dusk.svg dusk.svg", "disc.svg", "disc.svg: the recipe's share rule"},
      {"", "bare.svg", "bare.svg: the background"},
      {"", "missing.svg", "missing.svg: rsvg-convert"},
  };
  for (const Case& each : cases) {
    EXPECT_THAT([&] { Compile(each.recipe, each.svg); },
                ThrowsMessage<std::runtime_error>(HasSubstr(each.message)));
  }
}

}  // namespace
}  // namespace tools::picture
