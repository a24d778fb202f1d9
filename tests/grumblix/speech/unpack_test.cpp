/*
 * Unpacks small records into a buffer filled with a marker byte and checks both the returned size
 * and the whole buffer. One table holds records that unpack; the other holds records that must be
 * refused without a single write.
 */
#include "grumblix/speech/unpack.h"

#include <gmock/gmock.h>

#include <vector>

namespace tests {
namespace {

using pc::Bytes;

struct Case {
  std::uint8_t method;
  Bytes packed;
  Bytes sample;
};

constexpr std::size_t Room = 8;
constexpr std::uint8_t Untouched = 0xEE;

// Method 0 copies. In method 1 a byte from 0x80 up is a value plus 0x80, followed by a count, so
// 0x83 0x04 gives four 3s. Method 2 opens with its marker: 0xFE 0x00 is the single byte 0xFE, 0x12
// 0x34 a word. Later on, marker, count and value make a run. Method 200 unpacks like 2.
TEST(Unpack, EachMethodGivesItsSample) {
  const std::vector<Case> cases{
      {0, {0x12, 0x34}, {0x12, 0x34}},
      {0, {}, {}},
      {1, {0x05, 0x83, 0x04, 0x7F, 0x80, 0x00, 0x10}, {0x05, 3, 3, 3, 3, 0x7F, 0x10}},
      {1, {0x80, Room}, Bytes(Room, 0)},
      {1, {}, {}},
      {2, {0xFE, 0x00, 0x11, 0xFE, 0x03, 0xAA, 0x22}, {0x11, 0xAA, 0xAA, 0xAA, 0x22}},
      {2, {0x12, 0x34, 0x56, 0x12, 0x34, 0x02, 0x77, 0x99}, {0x56, 0x77, 0x77, 0x99}},
      {2, {0x12, 0x34}, {}},
      // Half of a word marker is a literal, even at the very end.
      {2, {0x12, 0x34, 0x12, 0x12, 0x34, 0x00, 0x77, 0x12}, {0x12, 0x12}},
      {200, {0x00, 0x00, 0x07, 0x00, 0x02, 0x00}, {0x07, 0x00, 0x00}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::PrintToString(test.packed));
    Bytes buffer(Room, Untouched);
    EXPECT_EQ(grumblix::SlbUnpack(grumblix::PackingMethod{test.method}, test.packed, buffer),
              test.sample.size());
    Bytes expected = test.sample;
    // The padding makes a write past the sample fail the comparison.
    expected.resize(Room, Untouched);
    EXPECT_EQ(buffer, expected);
  }
}

// In method 1, 0x05 and a run of Room make nine bytes, one more than fits.
TEST(Unpack, WritesNothingOfARecordThatIsUnfinishedOrTooLong) {
  const std::vector<Case> cases{
      {0, Bytes(Room + 1, 1)},
      {1, {0x05, 0x83}},
      {1, {0x05, 0x83, Room}},
      {2, {}},
      {2, {0xFE}},
      {2, {0xFE, 0x00, 0x11, 0xFE}},
      {2, {0xFE, 0x00, 0x11, 0xFE, 0x03}},
      {2, {0x12, 0x34, 0x56, 0x12, 0x34}},
      {2, {0x12, 0x34, 0x56, 0x12, 0x34, 0x02}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::PrintToString(test.packed));
    Bytes buffer(Room, Untouched);
    EXPECT_FALSE(grumblix::SlbUnpack(grumblix::PackingMethod{test.method}, test.packed, buffer));
    EXPECT_THAT(buffer, testing::Each(Untouched));
  }
}

}  // namespace
}  // namespace tests
