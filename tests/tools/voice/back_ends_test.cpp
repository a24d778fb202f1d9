/*
 * Parses sound recipes and compiles them to a signed 8-bit clip, a stream of single bits or a
 * library. The first two are turned back into signals and measured, while faulty sounds must throw
 * at their line.
 */
#include "tools/voice/back_ends.h"

#include <cmath>
#include <numeric>

#include "tests/tools/voice/recipes.h"
#include "tools/voice/mixer.h"
#include "tools/voice/one_bit.h"

namespace tools::voice {
namespace {

using testing::Each;

TEST(Clip, SpeechIsSignedLoudAndCentred) {
  const Bytes clip = CompileClip(Parse("sound a\nvoice fi 150 50\nsay Hyvää päivää!").front(),
                                 {.period = 360, .waitFrames = 127});
  std::vector<double> samples;
  for (const std::uint8_t byte : clip) samples.push_back(static_cast<std::int8_t>(byte) / 128.0);
  EXPECT_GT(Peak(samples), 0.95);
  // An effective level of -14 dB is about 0.2 of full scale.
  EXPECT_NEAR(20 * std::log10(Rms(samples)), -14, 1);
  EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / static_cast<double>(clip.size()), 0,
              0.002);
  EXPECT_EQ(clip.front(), 0);
  EXPECT_EQ(clip.back(), 0);
}

TEST(Clip, RunsAtItsPeriodAndMustEndWithinItsWait) {
  const Sound sound = Parse("sound a\ntone 1.01").front();
  EXPECT_EQ(CompileClip(sound, {.period = 460, .waitFrames = 71}).size(), 7859);
  // The tone makes 7859 bytes and 70 frames take 7781, so the clip is refused rather than cut by
  // 78.
  EXPECT_THAT([&] { CompileClip(sound, {.period = 460, .waitFrames = 70}); },
              FailsAt(1, "only 7781 fit"));
}

TEST(OneBit, FollowsTheSignalAndRestsInSilence) {
  constexpr double Rate = 16'000;
  const Bytes bytes = ToOneBit(MixSound(
      Parse("sound A\ntone 0.3\npitch 700\nlevel 0.6\nrepeat 2 0.6").front(), {.rate = Rate}));
  Signal bits{.rate = Rate};
  for (const std::uint8_t byte : bytes) {
    // The highest bit of a byte comes first in time.
    for (int bit = 7; bit >= 0; --bit) bits.samples.push_back(byte >> bit & 1);
  }
  const auto between = [&](double start, double end) {
    // at() needs an existing sample even for the end of the range, so callers stop a millisecond
    // before the end of the signal.
    return std::vector(&bits.samples.at(bits.Count(start)), &bits.samples.at(bits.Count(end)));
  };

  // Bits swing between 0 and 1, half as far as a signal from -1 to 1, so level 0.6 measures 0.3.
  EXPECT_NEAR(Amplitude(bits, 700, 0.1), 0.3, 0.05);
  for (double hiss = 800; hiss < 2000; hiss += 100) EXPECT_LT(Amplitude(bits, hiss, 0.1), 0.03);
  EXPECT_THAT(between(0.4, 0.6), Each(0));
  // The ones thin out before the end, since stopping them at once would thump.
  const std::vector<double> tail = between(OneBitMargin + 0.9, bits.Seconds() - 0.001);
  EXPECT_THAT(tail, testing::Contains(1));
  EXPECT_THAT(between(bits.Seconds() - 0.01, bits.Seconds() - 0.001), Each(0));
}

TEST(Library, RefusesWhatCouldNotBePlayed) {
  EXPECT_THAT([] { CompileLibrary(Parse("sound Hi\ntone 1")); }, FailsAt(1, "upper case"));
  EXPECT_THAT([] { CompileLibrary(Parse("sound HI\ntone 1\nlevel 0")); }, FailsAt(1, "silent"));
  EXPECT_THAT([] { CompileLibrary(Parse("sound HI\ntone 1\nat 31")); },
              FailsAt(1, "only 65535 fit"));
}

}  // namespace
}  // namespace tools::voice
