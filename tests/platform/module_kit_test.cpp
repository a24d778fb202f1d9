/*
 * Plays small modules and a raw clip through the module kit of a simulated PC and checks what can
 * be heard. The bytes go into a temporary folder, the kit is told to play them, and the strength
 * of one frequency is read from a recording. No program runs on this PC, so the tests call the kit
 * directly and time passes just while they wait or listen.
 */
#include <gmock/gmock.h>

#include <random>

#include "tests/support/scripted_pc.h"
#include "tests/support/sound.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_module.h"

namespace tests {
namespace {

using pc::PlayStatus;
using pc::SoundDevice;

// The order of the members matters: `pc` is built from the folder's path and `kit` refers into
// `pc`. On the way out the PC goes before the folder it was given.
struct Player {
  PlayStatus Play(const pc::Bytes& module, SoundDevice device = SoundDevice::SoundBlaster,
                  int rate = 22'000, pc::NoVolumeSlide noSlide = pc::NoVolumeSlide::No) {
    folder.Write("tune.mod", module);
    return kit.PlayModule(device, rate, noSlide, pc::RepeatMode::ForEver, "tune.mod");
  }

  // The first 100 ms keep the moment of a change out of the recording. One call moves the clock on
  // by 200 ms in all, which the clip test has to count in.
  double Hear(double hertz = TestModulePitch) {
    pc.Wait(100ms);
    return Strength(pc.Listen(100ms), hertz);
  }

  TemporaryFolder folder;
  ScriptedPc pc{{.folder = folder.Path()}};
  pc::ModuleKit& kit = pc.system.kit;
};

TEST(ModuleKit, PlaysForEverAtALinearVolumeUntilStopped) {
  Player player;
  ASSERT_EQ(player.Play(TestModule()), PlayStatus::Playing);
  EXPECT_EQ(player.Play(TestModule()), PlayStatus::AlreadyPlaying);
  // A pattern of 64 rows lasts 7.68 s at a module's default speed, so 20 s take in two restarts.
  player.pc.Wait(20s);
  const double full = player.Hear();
  ASSERT_GT(full, 0.1);
  for (const int volume : {80, 1}) {
    player.kit.SetVolumes(volume, volume, volume, volume);
    // A volume of 80 should leave 80 / 255 of the full strength, about 0.31. The quotient scales
    // that back to 1, so one tolerance suits both volumes.
    EXPECT_NEAR(player.Hear() / full * 255 / volume, 1, 0.1);
  }
  // The note is on the module's first channel, but it is the last argument that governs it: 0
  // there silences the tune, and 255 there alone brings it back whole.
  player.kit.SetVolumes(255, 255, 255, 0);
  EXPECT_LT(player.Hear(), full / 1000);
  player.kit.SetVolumes(0, 0, 0, 255);
  EXPECT_NEAR(player.Hear(), full, 0.01);
  player.kit.StopModule();
  EXPECT_LT(player.Hear(), 1e-4);
}

TEST(ModuleKit, ALowRateAndTheSpeakerBothCostTreble) {
  const auto treble = [](SoundDevice device, int rate) {
    Player player;
    player.Play(TestModule(), device, rate);
    // A square wave has odd harmonics. The eleventh lies near 11 * 518 = 5,700 Hz, above the 4,000
    // Hz that a rate of 8,000 can carry.
    return player.Hear(11 * TestModulePitch);
  };
  const double best = treble(SoundDevice::SoundBlaster, 22'000);
  EXPECT_LT(treble(SoundDevice::SoundBlaster, 8000), best / 2);
  EXPECT_LT(treble(SoundDevice::Speaker, 22'000), best / 2);
}

TEST(ModuleKit, VolumeSlidesCanBeTurnedOff) {
  pc::Bytes module = TestModule();
  // The third byte of the first cell goes from 0x10 to 0x1A: the sample number stays in the high
  // half, and the low half becomes effect A, a volume slide. The parameter 0x0F takes off 15 at a
  // time, so a volume of 64 is gone after five steps.
  module[TestModulePattern + 2] |= 0x0A;
  module[TestModulePattern + 3] = 0x0F;
  for (const auto noSlide : {pc::NoVolumeSlide::No, pc::NoVolumeSlide::Yes}) {
    Player player;
    player.Play(module, SoundDevice::SoundBlaster, 22'000, noSlide);
    EXPECT_EQ(player.Hear() > 0.05, noSlide == pc::NoVolumeSlide::Yes);
  }
}

TEST(ModuleKit, RefusesAllButAWholeModuleAndNamesTheFile) {
  const pc::Bytes good = TestModule();
  pc::Bytes eightChannels = good;
  std::copy_n("8CHN", 4, &eightChannels[TestModuleTag]);
  pc::Bytes noise(50'000);
  std::generate(noise.begin(), noise.end(), std::minstd_rand{});

  // The whole module has 1084 + 1024 + 32 = 2,140 bytes. A cut at 1,082 falls inside the tag, and
  // 40 bytes off the end take the whole sample and the last 8 bytes of the pattern.
  for (const pc::Bytes& bad : {pc::Bytes{}, pc::Bytes(good.begin(), good.begin() + 1082),
                               pc::Bytes(good.begin(), good.end() - 40), eightChannels, noise}) {
    Player player;
    EXPECT_EQ(player.Play(bad), PlayStatus::NoFile) << bad.size();
    EXPECT_THAT(player.pc.host.warnings, testing::ElementsAre(testing::HasSubstr("tune.mod")));
  }
  // Here the pattern is complete and the sample lacks 8 of its 32 bytes, which is still accepted.
  EXPECT_EQ(Player{}.Play({good.begin(), good.end() - 8}), PlayStatus::Playing);
}

TEST(ModuleKit, ClipPlaysOnceAtItsPeriodAndOnlyOverMusic) {
  Player player;
  pc::Bytes clip(100'000);
  // As a signed byte 156 is -100, so five bytes up and five down make a square wave ten bytes
  // long.
  for (std::size_t i = 0; i < clip.size(); ++i) clip[i] = i % 10 < 5 ? 100 : 156;
  player.folder.Write("long.ugu", clip);
  player.folder.Write("empty.ugu", "");
  // At period 360 the clip runs at 3,579,546 / 360 = 9,943 bytes a second, which gives a pitch of
  // 994 Hz.
  const double pitch = 3'579'546.0 / 360 / 10;

  EXPECT_EQ(player.kit.PlaySampleFile(360, "long.ugu"), pc::SampleStatus::Playing);
  EXPECT_EQ(player.Hear(pitch), 0);
  player.Play(TestModule());
  EXPECT_EQ(player.kit.PlaySampleFile(360, "none.ugu"), pc::SampleStatus::NoFile);
  player.kit.PlaySampleFile(360, "empty.ugu");
  player.kit.PlaySampleFile(360, "long.ugu");
  // 65,535 bytes last 6.59 s. The first reading covers 6.4 to 6.5 s after the start and the second
  // 6.6 to 6.7 s, so they lie on either side of the end.
  player.pc.Wait(6300ms);
  EXPECT_GT(player.Hear(pitch), 0.3);
  EXPECT_LT(player.Hear(pitch), 0.02) << "65,535 samples last 6.6 s";
}

}  // namespace
}  // namespace tests
