#include "tools/score/module_writer.h"

#include <xmp.h>

#include <cmath>
#include <memory>
#include <span>

#include "tests/tools/score/score_text.h"

namespace tools::score {
namespace {

using Sound = std::vector<std::int16_t>;

constexpr int Rate = 20000;
// At tempo 100 a beat lasts 0.6 s, which is 12,000 samples.
constexpr int Beat = Rate * 60 / 100;

const std::string Flute = R"(tempo 100 4 4
instrument flute -6dB
  tone sustain 1
voice lead flute
)";

Bytes Compile(const std::string& text) { return WriteModule(Parse(Flute + text)); }

// Until the module begins again.
Sound Play(const std::string& bars) {
  const Bytes module = Compile("pattern a\n  lead " + bars + "\norder a");
  const std::unique_ptr<char, void (*)(xmp_context)> player{xmp_create_context(), xmp_free_context};
  EXPECT_EQ(xmp_load_module_from_memory(player.get(), module.data(), std::ssize(module)), 0);
  xmp_start_player(player.get(), Rate, XMP_FORMAT_MONO);
  Sound sound;
  while (xmp_play_frame(player.get()) == 0) {
    xmp_frame_info frame{};
    xmp_get_frame_info(player.get(), &frame);
    // The loop count rises with the first frame of the second pass. Leaving before that frame is
    // stored makes the length exactly one pass, which the tests compare with whole beats.
    if (frame.loop_count > 0) break;
    const auto* const points = static_cast<const std::int16_t*>(frame.buffer);
    // The buffer size is in bytes, and a mono sample takes two.
    sound.insert(sound.end(), points, points + frame.buffer_size / 2);
  }
  xmp_end_player(player.get());
  xmp_release_module(player.get());
  return sound;
}

std::span<const std::int16_t> LateInBeat(const Sound& sound, std::size_t beat) {
  // Skips the first 6,000 samples of the beat, where a slide may still be moving: beat 3 gives
  // samples 42,000 to 47,999.
  return std::span{sound}.subspan(beat * Beat + Beat / 2, Beat / 2);
}

double Frequency(std::span<const std::int16_t> points) {
  std::vector<double> rises;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (points[i - 1] < 0 && points[i] >= 0) rises.push_back(static_cast<double>(i));
  }
  if (rises.size() < 2) return 0;
  // Counts whole periods between the first and the last rise through zero: rises at 10, 60 and 110
  // are two periods in 100 samples, so 400 Hz. With fewer than two rises there is no period, and
  // the result is 0.
  return Rate * static_cast<double>(rises.size() - 1) / (rises.back() - rises.front());
}

double Peak(std::span<const std::int16_t> points) {
  return *std::max_element(points.begin(), points.end());
}

TEST(ModuleWriter, NotesAndSlidesAreInTuneOverAllSamples) {
  const Sound sound = Play("a1 e2 a3 c4 | a4 /e5 /a3 a6 |");
  ASSERT_EQ(sound.size(), 8 * Beat);
  const std::vector<double> wanted{55, 82.41, 220, 261.63, 440, 659.26, 220, 1760};
  for (std::size_t beat = 0; beat < wanted.size(); ++beat) {
    // A cent is a hundredth of a semitone, so the same tolerance fits 55 Hz and 1,760 Hz.
    const double cents = 1200 * std::log2(Frequency(LateInBeat(sound, beat)) / wanted[beat]);
    EXPECT_NEAR(cents, 0, 5) << "beat " << beat;
  }
}

TEST(ModuleWriter, DynamicsAndRestsAreHeardAndThePieceLoopsAtItsLastStep) {
  const Sound sound = Play("a4 a4 a4 a4 | % | % | % | % | % | % | % | a4 mp a4 r f a4 |");
  // Nine bars of 16 steps are 144, no multiple of the 64 rows in a module's pattern, so the piece
  // has to turn back before a pattern is full.
  ASSERT_EQ(sound.size(), 36 * Beat);
  // Beat 32 opens the ninth bar. The notes after it are compared with it: half as loud at mp,
  // silent at the rest and full again at f.
  const double full = Peak(LateInBeat(sound, 32));
  EXPECT_NEAR(Peak(LateInBeat(sound, 33)) / full, 0.5, 0.02);
  EXPECT_EQ(Peak(LateInBeat(sound, 34)), 0);
  EXPECT_NEAR(Peak(LateInBeat(sound, 35)) / full, 1, 0.02);
}

TEST(ModuleWriter, RefusesWhatAModuleCannotHold) {
  const std::string tune = "pattern a\n  lead c4:16 |\norder a";
  std::string shapes;
  std::string bars;
  for (int i = 0; i < 32; ++i) {
    const std::string name = std::to_string(i) + "th";
    // Each chord has c1 below a different upper note, up to f6, so no two can share a sample and
    // 32 are needed where a module holds 31.
    shapes += "chord " + name + " c1 " + "cdefgab"[i % 7] + std::to_string(2 + i / 7) + "\n";
    bars += name + ":16 | ";
  }
  ExpectRefused(
      {
          {"voice b\nvoice c\nvoice d\nvoice e\n" + tune, "tune:8: a module has four voices"},
          {shapes + "pattern a\n  lead " + bars + "\norder a", "tune:2: a module has only 31"},
          {"pattern a\n  lead c2:8 /c5 |\norder a", "tune:6: the slide is too wide"},
          {"instrument b 0dB\n  tone decoy 5\n" + tune, "tune:6: 'tone' has no 'decoy'"},
          {"instrument b 0dB\n  tone sustain 2\n" + tune, "tune:6: 'sustain' is out of range"},
      },
      Compile);
}

}  // namespace
}  // namespace tools::score
