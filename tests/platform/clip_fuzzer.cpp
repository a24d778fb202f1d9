/*
 * Plays arbitrary bytes as a sample clip, at an arbitrary period, while a module is playing.
 */
#include "tests/support/scripted_pc.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_module.h"

// The first word is the period, and the rest the clip.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Static because the fuzzer calls this function over and over in one process; fuzz.ugu is
  // written anew each time.
  static const tests::TemporaryFolder folder;
  pc::ByteReader input{{data, size}};
  const int period = input.Word();
  folder.Write("fuzz.ugu", input.Rest());
  folder.Write("tone.mod", tests::TestModule());

  tests::ScriptedPc pc{{.folder = folder.Path()}};
  pc.system.kit.PlayModule(pc::SoundDevice::SoundBlaster, 8000, pc::NoVolumeSlide::No,
                           pc::RepeatMode::ForEver, "tone.mod");
  pc.system.kit.PlaySampleFile(period, "fuzz.ugu");
  pc.Wait(std::chrono::milliseconds{100});
  return 0;
}
