/*
 * Checks that the sound setup turns its menu answers into the right device and rate, and that it
 * reports a missing module. For each pair of answers two scripted machines run side by side: one
 * goes through ModuleMusic, the other calls PlayModule directly with the expected values, and the
 * sounds of both must be equal.
 */
#include "common/module_music.h"

#include <gmock/gmock.h>

#include "tests/support/scripted_pc.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_module.h"

namespace tests {
namespace {

using pc::SoundDevice;

constexpr auto Menu = std::to_array<pc::Text>({"menu"});
constexpr common::SoundTexts Texts{
    .deviceMenu = Menu, .rateHeading = Menu, .moduleFile = "tune.mod", .noFile = "no tune"};

TEST(ModuleMusic, SoundsAsTheChosenDeviceDoesAtTheChosenRate) {
  const TemporaryFolder folder;
  folder.Write("tune.mod", TestModule());
  for (const auto& [keys, device, rate] : {
           // The first key picks the device and the second the rate: "54" means the speaker at
           // 14,000 Hz.
           std::tuple{std::string{"11"}, SoundDevice::SoundBlaster, 8000},
           {"22", SoundDevice::FirstPrinterPort, 10'000},
           {"33", SoundDevice::SecondPrinterPort, 12'000},
           {"54", SoundDevice::Speaker, 14'000},
           {"15", SoundDevice::SoundBlaster, 18'000},
           {"16", SoundDevice::SoundBlaster, 22'000},
           {"1", SoundDevice::SoundBlaster, 10'000},
       }) {
    common::SoundTexts texts = Texts;
    // A single key answers just the device menu. With an empty rate heading the rate is expected
    // to be 10,000 Hz without a question.
    if (keys.size() == 1) texts.rateHeading = {};
    ScriptedPc pc{{.folder = folder.Path()}};
    common::ModuleMusic music{pc.system};
    pc.Type(keys);
    music.SetupSound(texts);

    ScriptedPc model{{.folder = folder.Path()}};
    // The model gets the same keys, so the two machines differ only in how the playing was
    // started.
    model.Type(keys);
    model.system.kit.PlayModule(device, rate, pc::NoVolumeSlide::No, pc::RepeatMode::ForEver,
                                "tune.mod");
    EXPECT_TRUE(pc.Listen(100ms) == model.Listen(100ms)) << keys;
  }
}

TEST(ModuleMusic, SaysUnderTheRatesThatTheModuleIsMissing) {
  ScriptedPc pc;
  pc.Type("11");
  common::ModuleMusic{pc.system}.SetupSound(Texts);
  pc.Wait(0s);
  EXPECT_THAT(pc.Screen(), testing::HasSubstr("6. 22000 Hz\nno tune\n"));
}

}  // namespace
}  // namespace tests
