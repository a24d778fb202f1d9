/*
 * Synthesises samples from small recipes and measures their points: the slope across the seam of a
 * loop, the peak and the sum of a drum, and the strength of single harmonics.
 */
#include "tools/score/synthesiser.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <span>

namespace tools::score {
namespace {

Sample Make(std::string_view recipe, const Pitches& pitches) {
  return Synthesise(ParseRecipe(ParseSource("tune", recipe)), pitches);
}

// Correlates the points with a turning unit vector. A sine of amplitude 100 adds about 50 per
// point, so twice the mean gives back 100.
double Amplitude(std::span<const std::int8_t> points, double frequency) {
  std::complex<double> sum;
  double phase = 0;
  for (const double point : points) {
    sum += point * std::polar(1.0, phase);
    phase += 2 * std::numbers::pi * frequency / SampleRate;
  }
  return 2 * std::abs(sum) / static_cast<double>(points.size());
}

TEST(Synthesiser, LoopOfABeatingChordHasNoSeam) {
  const Sample sample =
      Make("tone sustain .5 bend 2 glide 300\ntone sustain .5 ratio 1.005", {33, 36, 40});
  ASSERT_GT(sample.loopLength, 0);
  const auto loop = std::span{sample.points}.last(sample.loopLength);

  // Such low sines are all but straight from one point to the next.
  const double last = loop.back();
  const double beforeLast = loop[loop.size() - 2];
  // The step from the last point back to the first must match the steps on either side, give or
  // take the rounding to whole numbers.
  EXPECT_NEAR(loop[0] - last, last - beforeLast, 2);
  EXPECT_NEAR(loop[1] - loop[0], loop[0] - last, 2);
}

TEST(Synthesiser, DrumEndsInSilenceAndLeavesNoOffset) {
  const Sample sample = Make("tone attack 1 decay 60 bend 12\nnoise level .1 decay 20", {21});
  const auto& points = sample.points;
  EXPECT_EQ(sample.loopLength, 0);
  EXPECT_EQ(points.back(), 0);
  EXPECT_EQ(*std::max_element(points.begin(), points.end()), 127);
  EXPECT_NEAR(std::accumulate(points.begin(), points.end(), 0.0), 0, 100);
}

TEST(Synthesiser, LeavesOutHarmonicsThatTheSlowestMixerWouldFold) {
  constexpr int A5 = 69;
  const Sample sample = Make("tone harmonics 1 1 1 1 1 sustain 1", {A5});
  // A5 is 880 Hz here, so the fourth harmonic at 3520 Hz must stay and the fifth at 4400 Hz must
  // be gone.
  EXPECT_GT(Amplitude(sample.points, 4 * 880), 20);
  EXPECT_LT(Amplitude(sample.points, 5 * 880), 1);
}

}  // namespace
}  // namespace tools::score
