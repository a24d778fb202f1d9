/*
 * Checks the exact register writes with which the card is detected, silenced and given an
 * instrument, as noted by Bench. Their order counts as much as their values.
 */
#include "obituary/fmplayer/fm_card.h"

#include <gmock/gmock.h>

#include "tests/obituary/fmplayer/bench.h"

namespace tests {
namespace {

using testing::ElementsAre;

TEST(FmCard, IsFoundByItsTimerAndLeftSilent) {
  Bench bench;
  Bench::Writes expected{0x01'00, 0x04'60, 0x04'80, 0x02'FF, 0x04'21};
  int channel = 0;
  // Each carrier lies 3 above its modulator. 0x3F is the greatest attenuation, and 0 in a register
  // from 0xB0 up keys the channel off.
  for (const int modulator : {0x40, 0x41, 0x42, 0x48, 0x49, 0x4A, 0x50, 0x51, 0x52}) {
    expected.insert(expected.end(),
                    {modulator << 8 | 0x3F, (modulator + 3) << 8 | 0x3F, (0xB0 + channel++) << 8});
  }
  expected.insert(expected.end(), {0x08'00, 0xBD'00});
  EXPECT_TRUE(bench.card.FmDetect());
  EXPECT_EQ(bench.writes, expected);
}

TEST(FmCard, DoesNotAnswerWithoutASoundDevice) {
  Bench bench{{.soundDevice = false}};
  EXPECT_FALSE(bench.card.FmDetect());
  EXPECT_THAT(bench.writes, ElementsAre(0x01'00, 0x04'60, 0x04'80, 0x02'FF, 0x04'21));
}

TEST(FmCard, VolumeScalesTheCarriersAttenuation) {
  struct Case {
    std::uint8_t volume;
    std::uint8_t defaultVolume;
    int lastWrite;
  };
  // 0xA8 holds an attenuation of 0x28, or 40, below two bits that must be kept. Volume 32 of 64
  // makes it 20, written as 0x94. 0xFF selects the default volume, and 64 brings no twelfth write.
  for (const Case& test :
       {Case{32, 64, 0x4C'94}, Case{63, 64, 0x4C'A7}, Case{0, 64, 0x4C'80}, Case{0xFF, 16, 0x4C'8A},
        Case{64, 16, 0xC4'0D}, Case{0xFF, 64, 0xC4'0D}}) {
    SCOPED_TRACE(int{test.volume});
    Bench bench;
    const std::array<std::uint8_t, 14> instrument{
        0, 1, test.defaultVolume, 3, 4, 5, 0xA8, 7, 8, 9, 10, 11, 12, 13};
    bench.card.FmLoadInstrument(4, instrument, test.volume);
    EXPECT_EQ(bench.writes.back(), test.lastWrite);
    bench.writes.resize(11);
    EXPECT_THAT(bench.writes, ElementsAre(0x29'03, 0x2C'04, 0x49'05, 0x4C'A8, 0x69'07, 0x6C'08,
                                          0x89'09, 0x8C'0A, 0xE9'0B, 0xEC'0C, 0xC4'0D));
  }
}

}  // namespace
}  // namespace tests
