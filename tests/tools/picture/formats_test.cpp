/*
 * Encodes one small picture in three file formats and compares chosen bytes with values worked out
 * by hand. The sample has two palette entries and one lit pixel, so what is found at a place shows
 * which part was written there.
 */
#include "tools/picture/formats.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tools::picture {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

Picture Sample() {
  Picture picture{.palette = {{0, {4, 8, 12}}, {254, {255, 0, 0}}}, .pixels = Bytes(64000)};
  picture.pixels.front() = 254;
  return picture;
}

Bytes Slice(const Bytes& bytes, int start, int count) {
  return {bytes.begin() + start, bytes.begin() + start + count};
}

TEST(PictureFormats, EmbeddedPictureHasItsPaletteAndPixelsAtFixedPlaces) {
  const Bytes bytes = EncodeEmbeddedPicture(Sample());
  ASSERT_EQ(bytes.size(), 64778);
  EXPECT_THAT(Slice(bytes, 0, 13),
              ElementsAre('R', 'I', 'X', '3', 64, 1, 200, 0, 0xAF, 0, 1, 2, 3));
  // After 10 bytes of header, entry 254 starts at 10 + 3 * 254 = 772 and the pixels at 10 + 768 =
  // 778.
  EXPECT_THAT(Slice(bytes, 772, 8), ElementsAre(63, 0, 0, 0, 0, 0, 254, 0));
}

TEST(PictureFormats, MemoryImageFileNamesTheWholeGraphicsScreen) {
  const Bytes bytes = EncodeMemoryImageFile(Sample());
  ASSERT_EQ(bytes.size(), 64007);
  // After the mark 0xFD come three words, low byte first: segment 0xA000, offset 0 and length
  // 0xFA00, which is 64,000.
  EXPECT_THAT(Slice(bytes, 0, 9), ElementsAre(0xFD, 0x00, 0xA0, 0, 0, 0x00, 0xFA, 254, 0));
}

TEST(PictureFormats, PaletteTextFileStartsOneNumberLateAndLacksTheLastEntry) {
  Picture picture = Sample();
  const Bytes bytes = EncodePaletteTextFile(picture);
  const std::string text{bytes.begin(), bytes.end()};
  EXPECT_EQ(std::ranges::count(text, '\n'), 256);
  // Entry 0 is one number, 1 + 2 * 256 + 3 * 65536 = 197121, and comes after an extra 0. That 0
  // and entries 0 to 254 make 256 lines.
  EXPECT_THAT(text, StartsWith("0\r\n197121\r\n0\r\n"));
  EXPECT_THAT(text, EndsWith("\r\n0\r\n63\r\n"));

  picture.palette[255] = {255, 255, 255};
  // Entry 255 has no line in the file, so a colour there is refused instead of lost.
  EXPECT_THROW(EncodePaletteTextFile(picture), std::runtime_error);
}

}  // namespace
}  // namespace tools::picture
