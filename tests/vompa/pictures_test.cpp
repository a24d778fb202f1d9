/*
 * Checks the pictures by where their colours lie. One pass over the blocks of a picture grows a
 * box around each colour, and the boxes are compared with the expected rows and columns. The intro
 * lights up text by raising one palette colour after another, so a line or letter can appear alone
 * only if no other shares its colour.
 */
#include "vompa/pictures.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

namespace vompa {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Key;
using testing::Pair;

struct Box {
  // The box starts inside out, so that the first block sets all four sides. Tests fill and match
  // the fields by position, so their order matters.
  int top = PictureRows;
  int bottom = -1;
  int left = pc::BlockColumns;
  int right = -1;

  void Include(int block) {
    // With 80 columns to a row, block 258 lies in row 3, column 18.
    top = std::min(top, block / pc::BlockColumns);
    bottom = std::max(bottom, block / pc::BlockColumns);
    left = std::min(left, block % pc::BlockColumns);
    right = std::max(right, block % pc::BlockColumns);
  }
  bool operator==(const Box&) const = default;
};

// GoogleTest finds this through the namespace of Box, so a failed comparison prints rows and
// columns instead of raw bytes.
void PrintTo(const Box& box, std::ostream* out) {
  *out << "rows " << box.top << '-' << box.bottom << ", columns " << box.left << '-' << box.right;
}

using Boxes = std::map<int, Box>;

// Where each colour but the background lies.
Boxes ColourBoxes(Picture picture) {
  const Pictures pictures;
  Boxes boxes;
  // Looking up a new colour creates its box, so a stray colour shows up as an extra entry and
  // fails the comparison.
  for (int block = 0; block < PictureSize; ++block) boxes[pictures[picture][block]].Include(block);
  boxes.erase(0);
  return boxes;
}

// Leaves the columns open, for lines whose height alone is of interest.
auto InRows(int colour, int top, int bottom) { return Pair(colour, FieldsAre(top, bottom, _, _)); }

TEST(VompaPictures, EachLineOfTheTitleAndTheMottoHasItsOwnColour) {
  EXPECT_EQ(ColourBoxes(TitlePicture), (Boxes{{1, {3, 15, 18, 61}},
                                              {2, {19, 25, 21, 59}},
                                              {3, {30, 36, 14, 63}},
                                              {4, {40, 46, 27, 52}}}));
  EXPECT_THAT(ColourBoxes(MottoPicture),
              ElementsAre(InRows(1, 0, 6), InRows(2, 8, 14), InRows(3, 16, 22), InRows(4, 24, 31),
                          InRows(5, 34, 48), InRows(6, 34, 48)));
}

TEST(VompaPictures, OnlyTheTopOfTheRightFigureMoves) {
  const Pictures pictures;
  Box figures;
  Box moving;
  int differences = 0;
  for (int block = 0; block < PictureSize; ++block) {
    // The figures are measured in the first frame only, while the moving part covers blocks that
    // differ in either direction.
    if (pictures[FigureFrame1][block] != 0) figures.Include(block);
    if (pictures[FigureFrame1][block] == pictures[FigureFrame2][block]) continue;
    moving.Include(block);
    ++differences;
  }
  EXPECT_EQ(figures, (Box{15, 26, 20, 38}));
  EXPECT_EQ(moving, (Box{15, 24, 31, 36}));
  // The moving box is 10 rows by 6 columns, and only 24 of its 60 blocks change.
  EXPECT_EQ(differences, 24);
  for (const Picture frame : {FigureFrame1, FigureFrame2}) {
    EXPECT_THAT(ColourBoxes(frame), ElementsAre(Key(1), Key(2), Key(3)));
  }
}

TEST(VompaPictures, TheHiddenPhraseLiesScatteredOverFiveLines) {
  Boxes letters = ColourBoxes(MessagePicture);
  // Colour 19 must be there, but its place is left open. No block has colour 18, so the picture
  // does not change while the intro raises that one.
  EXPECT_EQ(letters.erase(19), 1);
  // The colours follow the order of lighting up and not the place on the screen: 1 is in rows 17
  // to 21, while 5 is near the top.
  EXPECT_EQ(letters, (Boxes{{1, {17, 21, 66, 71}},
                            {2, {23, 29, 41, 45}},
                            {3, {25, 29, 53, 58}},
                            {4, {25, 29, 60, 65}},
                            {5, {1, 5, 71, 72}},
                            {6, {25, 29, 4, 8}},
                            {7, {25, 29, 10, 15}},
                            {8, {0, 5, 39, 42}},
                            {9, {1, 5, 44, 48}},
                            {10, {9, 13, 6, 10}},
                            {11, {9, 13, 24, 28}},
                            {12, {9, 13, 18, 22}},
                            {13, {33, 39, 16, 21}},
                            {14, {33, 39, 24, 29}},
                            {15, {33, 39, 32, 37}},
                            {16, {33, 39, 40, 46}},
                            {17, {33, 39, 48, 53}}}));

  const Pictures pictures;
  std::set<int> blankRows;
  for (int row = 0; row < PictureRows; ++row) {
    const auto blocks = pictures[MessagePicture].subspan(row * pc::BlockColumns, pc::BlockColumns);
    if (*std::max_element(blocks.begin(), blocks.end()) == 0) blankRows.insert(row);
  }
  // Rows 6, 14, 22 and 30 to 32 part the five lines of text, and from row 40 on nothing is drawn.
  EXPECT_THAT(blankRows,
              ElementsAre(6, 14, 22, 30, 31, 32, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49));
}

}  // namespace
}  // namespace vompa
