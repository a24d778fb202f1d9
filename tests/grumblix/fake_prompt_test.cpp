/*
 * Checks the sounds with which the fake prompt calls for attention: which sound a random number
 * picks, and when the calls come. SeedFor finds a seed that puts the first random number into a
 * wanted range, so a test can choose a sound without replacing the generator. A Listener on the
 * same machine then reports the samples that were begun and the silence between them. The first
 * test calls PlayAttentionSound directly, while the others run the whole prank and reach its
 * prompt by keys.
 */
#include "grumblix/fake_prompt.h"

#include <gmock/gmock.h>

#include <array>
#include <set>

#include "grumblix/prank.h"
#include "tests/grumblix/listener.h"
#include "tests/support/scripted_pc.h"

namespace tests {
namespace {

// The first seed whose first random number, from 0 to 32,767, lies in this range.
int SeedFor(int least, int most) {
  // The search has no upper limit, so a range that no seed reaches would keep it running for ever.
  for (int seed = 0;; ++seed) {
    pc::Random random;
    random.Seed(seed);
    const int number = random.Below(32'768);
    if (number >= least && number <= most) return seed;
  }
}

TEST(FakePrompt, EveryAttentionSoundIsInTheShippedLibrary) {
  constexpr std::array Sounds{
      "horse",           "phone",  "bong",  "bird bird", "rooster", "wistle", "phone phone",
      "wistle goodlook", "danger", "fart",  "getme",     "helpme",  "belch",  "",
      "destruct",        "hi",     "cough", "sheep"};
  ScriptedPc pc;
  Listener listener{pc};
  grumblix::Voice voice{pc.system};
  voice.OpenSpeechLibrary("GRUMBLIX.slb");
  const auto play = [&](int least, int most) {
    pc.system.random.Seed(SeedFor(least, most));
    grumblix::PlayAttentionSound(pc.system, voice);
    return listener.Heard();
  };
  // The ranges are 1,820 numbers apart and begin at 10, so "phone" is tried from 1830 to 3630. The
  // 19 numbers between two tries stay untested. After 18 sounds 32,767 is left, which gives none.
  int least = 10;
  for (const char* sound : Sounds) {
    EXPECT_EQ(play(least, least + 1800), sound);
    // A blank in the expected text means two samples, and between these a pause of about a second
    // must lie.
    const bool twoSamples = std::string_view{sound}.find(' ') != std::string_view::npos;
    EXPECT_EQ(listener.Silence() > 0.9, twoSamples) << sound;
    least += 1820;
  }
  EXPECT_EQ(play(32'767, 32'767), "");
}

TEST(FakePrompt, AttentionSoundDependsOnTheClock) {
  std::set<std::string> heard;
  for (const auto time : {1h, 2h, 3h}) {
    ScriptedPc pc{grumblix::RunPrank, {.startTime = time}};
    Listener listener{pc};
    pc.Wait(100ms);
    // The blank ends the greeting and the 1 chooses an idle time of 30 s, so one call falls into
    // the 31 s below.
    pc.Type(" 1");
    pc.Wait(31s);
    heard.insert(listener.Heard());
  }
  // Two of the three times may happen to pick the same sound, so two different ones are enough.
  EXPECT_GT(heard.size(), 1);
}

TEST(FakePrompt, CallsForAttentionAfterEachIdleTimeAcrossMidnightUntilALineIsBegun) {
  // Midnight comes 15 s after the start and so falls into the first idle time of 30 s.
  ScriptedPc pc{grumblix::RunPrank, {.startTime = std::chrono::days{9'300} - 15s}};
  Listener listener{pc};
  pc.Wait(100ms);
  pc.Type(" 1");
  pc.system.random.Seed(SeedFor(0, 1800));
  const auto secondsToNextSound = [&] {
    const pc::Ticks start = pc.Now();
    pc.WaitUntil([&] { return listener.Speaking(); }, 35s);
    return pc::Seconds{pc.Now() - start}.count();
  };
  EXPECT_NEAR(secondsToNextSound(), 30.5, 0.5);

  pc.WaitUntil([&] { return !listener.Speaking(); });
  pc.system.random.Seed(SeedFor(0, 1800));
  EXPECT_NEAR(secondsToNextSound(), 30.5, 0.5);

  // The last wait ended as a sound began. The x cuts that sound short and is swallowed, so the y
  // alone begins the line.
  pc.Type("xy");
  EXPECT_EQ(pc.Row(3), "C>y");
  // WaitUntil gives up after 35 s, so this value means that no sound came.
  EXPECT_GE(secondsToNextSound(), 35);
}

}  // namespace
}  // namespace tests
