// The show cuts and pastes at fixed places, so a drawing that strays from them spoils it.
#include <gmock/gmock.h>

#include <algorithm>

#include "horseshow/data/bubble_picture.h"
#include "horseshow/data/horse_picture.h"
#include "platform/base/bytes.h"

namespace horseshow::data {
namespace {

using testing::Each;
using testing::ElementsAreArray;
using testing::FieldsAre;
using testing::Ge;
using testing::Le;

constexpr int Width = 320;
constexpr int Height = 200;
constexpr int PaletteOffset = 10;
// The 768 bytes from the palette to here are 256 colours of three bytes each.
constexpr int PixelOffset = 778;
constexpr int FillColour = 15;
constexpr int Background = 255;
constexpr int HorseTop = 38;

pc::ByteView Palette(pc::ByteView picture) {
  return picture.subspan(PaletteOffset, PixelOffset - PaletteOffset);
}

pc::ByteView Entry(pc::ByteView picture, int colour) {
  return Palette(picture).subspan(3 * colour, 3);
}

int Pixel(pc::ByteView picture, int x, int y) { return picture[PixelOffset + y * Width + x]; }

struct Extent {
  // Starts inside out, so that the first drawn pixel replaces all four values; an area with
  // nothing drawn keeps right and bottom at -1.
  int left = Width;
  int top = Height;
  int right = -1;
  int bottom = -1;
};

// The outermost columns and rows that hold anything but background, from a given row down.
Extent Drawn(pc::ByteView picture, int firstRow) {
  Extent extent;
  for (int y = firstRow; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      if (Pixel(picture, x, y) == Background) continue;
      // Rows are visited downwards, so the latest y is the lowest and needs no maximum.
      extent = {std::min(extent.left, x), std::min(extent.top, y), std::max(extent.right, x), y};
    }
  }
  return extent;
}

TEST(ShowPictures, ShareOnePaletteWithBothWhites) {
  EXPECT_THAT(Palette(BubblePicture), ElementsAreArray(Palette(HorsePicture)));
  EXPECT_THAT(Entry(HorsePicture, FillColour), Each(63));
  EXPECT_THAT(Entry(HorsePicture, Background), Each(63));
}

// The show cuts columns 38 to 215 and rows 64 to 134, so column 216 and row 135 of the drawing are
// lost. The black pixels at column 215 and row 134 show that an outline remains there.
TEST(ShowPictures, BubbleLosesOnlyItsOuterLineWhenCutOut) {
  EXPECT_THAT(Drawn(BubblePicture, 0), FieldsAre(38, 64, 216, 135));
  EXPECT_THAT(Entry(BubblePicture, Pixel(BubblePicture, 215, 100)), Each(0));
  EXPECT_THAT(Entry(BubblePicture, Pixel(BubblePicture, 130, 134)), Each(0));
}

TEST(ShowPictures, HorseSlidesAwayWithoutATrace) {
  // Column 279 is what wipes the screen behind the horse.
  EXPECT_THAT(Drawn(HorsePicture, HorseTop), FieldsAre(Ge(6), Ge(HorseTop), Le(278), Height - 1));
  // Starting one row higher must find nothing new, so row 37 has to be blank.
  EXPECT_GE(Drawn(HorsePicture, HorseTop - 1).top, HorseTop)
      << "The caption or the horse crosses the block's top edge";
  // Row 199 is not part of the sliding block. 320 / 3 is 106, so nothing may be drawn there beyond
  // column 105.
  EXPECT_LT(Drawn(HorsePicture, Height - 1).right, Width / 3)
      << "More than the left wheel lies below the block";
}

}  // namespace
}  // namespace horseshow::data
