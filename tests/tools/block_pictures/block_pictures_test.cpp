/*
 * Checks that text pictures parse to the right block colours, that faults are reported at their
 * line, and that packed blocks come back unchanged. The last check uses the unpacker from `vompa`,
 * so it ties the packing tool to the code that reads its output.
 */
#include "tools/block_pictures/block_pictures.h"

#include <gmock/gmock.h>

#include <random>

#include "vompa/unpacker.h"

namespace tools::block_pictures {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

// A picture that is blank but for its second row.
Source Picture(const std::string& secondRow) {
  std::string text;
  for (int row = 0; row < 50; ++row) text += (row == 1 ? secondRow : std::string(80, '.')) + '\n';
  return ParseSource("f", text);
}

TEST(BlockPictures, DigitsAndLettersAreColours) {
  Bytes expected(4000);
  expected[80] = 1;
  // The second row starts at block 80. Letters go on from the digits, so A is 10 and V, 21 letters
  // later, is 31.
  expected[81] = 10;
  expected[159] = 31;
  EXPECT_EQ(ParsePicture(Picture("1A" + std::string(77, '.') + "V")), expected);
}

TEST(BlockPictures, AFaultyPictureFailsAtItsLine) {
  const struct {
    std::string secondRow;
    const char* error;
  } cases[]{
      {"// A row short", "f:1: expected 50 rows, found 49"},
      {"", "f:3: expected 1 pictures, found 2"},
      {std::string(81, '.'), "f:2: expected 80 blocks, found 81"},
      {std::string(79, '.') + "Ä", "f:2: 'Ä' is not a colour"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { ParsePicture(Picture(test.secondRow)); },
                ThrowsMessage<std::runtime_error>(StartsWith(test.error)));
  }
}

// Noise makes the longest carries, and a blank or a full screen the most lopsided odds.
TEST(BlockPictures, WhatIsPackedUnpacksToTheSameBlocks) {
  std::minstd_rand random;
  for (const unsigned litPerMille : {0, 1, 500, 1000}) {
    Bytes blocks(20'000);
    for (std::uint8_t& block : blocks) {
      if (random() % 1000 < litPerMille) block = static_cast<std::uint8_t>(1 + random() % 31);
    }
    const Bytes packed = Pack(blocks);
    vompa::Unpacker unpacker{packed.data()};
    Bytes unpacked(blocks.size());
    // The unpacker gets no length for its input; the size of `unpacked` tells how many blocks to
    // read.
    vompa::CodeBlocks(unpacker, unpacked);
    EXPECT_EQ(unpacked, blocks) << litPerMille;
  }
}

}  // namespace
}  // namespace tools::block_pictures
