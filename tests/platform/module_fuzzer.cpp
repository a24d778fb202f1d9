/*
 * Plays arbitrary bytes as a module for a second of machine time, provided that the loader accepts
 * them.
 */
#include "tests/support/scripted_pc.h"
#include "tests/support/temporary_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const tests::TemporaryFolder folder;
  folder.Write("fuzz.mod", {data, size});
  tests::ScriptedPc pc{{.folder = folder.Path()}};
  // Odd and even lengths choose between the two modes, which takes no byte from the file.
  const auto slides = size % 2 == 0 ? pc::NoVolumeSlide::No : pc::NoVolumeSlide::Yes;
  if (pc.system.kit.PlayModule(pc::SoundDevice::SoundBlaster, 8000, slides, pc::RepeatMode::ForEver,
                               "fuzz.mod") == pc::PlayStatus::Playing) {
    pc.Wait(std::chrono::seconds{1});
  }
  return 0;
}
