/*
 * Mixes small recipes at 10,000 samples a second with a bandwidth of 4000 Hz, then measures the
 * length of the mix and the strength of single frequencies in windows of a tenth of a second.
 */
#include "tools/voice/mixer.h"

#include "tests/tools/voice/recipes.h"

namespace tools::voice {
namespace {

Signal Mix(const std::string& layers) {
  return MixSound(Parse("sound A\n" + layers).front(), {.rate = 10'000, .bandwidth = 4000});
}

TEST(Mixer, LayersFollowOneAnotherUnlessTheyArePlaced) {
  // The first tone sounds at 0 and 0.4 and ends at 0.6. The gap puts the second from 0.8 to 1.2,
  // while the third is placed at 0.4. The level rises to 0.5 by 1.0, so from 0.85 to 0.95 it
  // averages 0.25.
  const Signal mix = Mix(R"(
      tone 0.2
        pitch 500
        repeat 2 0.4
      tone 0.4
        gap 0.2
        pitch 1000
        level 0 0.2:0.5
      tone 0.2
        at 0.4
        pitch 2000)");
  EXPECT_DOUBLE_EQ(mix.Seconds(), 1.2);
  EXPECT_NEAR(Amplitude(mix, 500, 0.05), 1, 0.06);
  EXPECT_NEAR(Amplitude(mix, 500, 0.25), 0, 0.01);
  EXPECT_NEAR(Amplitude(mix, 500, 0.45), 1, 0.06);
  EXPECT_NEAR(Amplitude(mix, 2000, 0.45), 1, 0.06);
  EXPECT_NEAR(Amplitude(mix, 1000, 0.85), 0.25, 0.03);
  EXPECT_NEAR(Amplitude(mix, 1000, 1.05), 0.5, 0.03);
}

TEST(Mixer, NotesAreInTuneAndInTime) {
  // a4 ends at 0.2, the half-length rest at 0.3, bb3 at 0.7 and f#5, which carries on from the
  // first line of notes, at 0.9.
  const Signal mix = Mix("tone 0.2\nnotes a4 -:0.5 | bb3:2\nnotes f#5");
  EXPECT_DOUBLE_EQ(mix.Seconds(), 0.9);
  EXPECT_GT(Amplitude(mix, 440, 0.05), 0.95);
  EXPECT_EQ(Amplitude(mix, 440, 0.2), 0);
  EXPECT_GT(Amplitude(mix, 233.1, 0.55), 0.95);
  EXPECT_GT(Amplitude(mix, 740, 0.75), 0.95);
}

TEST(Mixer, FormantPicksOutItsHarmonicAndNoneFoldsBack) {
  const Signal mix = Mix("buzz 0.3\npitch 700\nformant 100 1 2100");
  const double picked = Amplitude(mix, 2100, 0.1);
  EXPECT_GT(picked, 5 * Amplitude(mix, 700, 0.1));
  EXPECT_GT(picked, 5 * Amplitude(mix, 2800, 0.1));
  // The eleventh harmonic, 7700 Hz, would fold back to 2300 Hz at this rate.
  EXPECT_LT(Amplitude(mix, 10'000 - 11 * 700, 0.1), picked / 1000);
}

TEST(Mixer, SpokenTextIsNeitherAnOptionNorACommand) {
  const Signal mix = Mix("voice en 175 50\nsay --version; exit $(false)");
  EXPECT_GT(mix.Seconds(), 1);
  EXPECT_THAT([] { Mix("voice nonesuch 175 50\nsay Hello"); }, FailsAt(3, "cannot speak"));
}

TEST(Mixer, SibilantSurvivesANarrowMedium) {
  const Signal see = Mix("voice en 100 50\nsay see");
  const std::span samples{see.samples};
  EXPECT_GT(Rms(samples.first(see.Count(0.08))), Rms(samples) / 2);
}

TEST(Mixer, ResamplingKeepsWhatFitsAndDropsWhatWouldFoldBack) {
  const Signal slower = Resampled(Mix("tone 0.3\npitch 1000\ntone 0.3\npitch 3500"), 5000);
  EXPECT_NEAR(Amplitude(slower, 1000, 0.1), 1, 0.06);
  // At 5000 samples a second 3500 Hz would turn up at 1500 Hz.
  EXPECT_LT(Amplitude(slower, 5000 - 3500, 0.4), 0.01);
}

}  // namespace
}  // namespace tools::voice
