/*
 * Loads arbitrary bytes as a memory image and aborts on a RuntimeError other than BadFileMode or
 * on a write just outside the screen.
 */
#include <algorithm>
#include <cstdlib>

#include "ilvo/runtime/files.h"
#include "tests/support/scripted_pc.h"
#include "tests/support/temporary_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const tests::TemporaryFolder folder;
  folder.Write("fuzz.dat", {data, size});

  tests::ScriptedPc pc{{.folder = folder.Path()}};
  ilvo::Runtime rt{pc.system};
  try {
    ilvo::RtLoadMemoryImage(rt, "fuzz.dat");
  } catch (const ilvo::RuntimeError& error) {
    if (error.message != ilvo::BadFileMode) std::abort();
  }

  // The sanitizer sees the machine's memory as one block, so the screen's edges are watched here.
  for (const pc::FarAddress edge :
       {pc::FarAddress{0x9FFF}, pc::GraphicsMemory + pc::GraphicsSize}) {
    // Sixteen bytes from 0x9FFF0, just below the screen, and sixteen just past its end must still
    // be zero.
    const auto bytes = pc.system.machine.memory.Block(edge, 16);
    if (std::count(bytes.begin(), bytes.end(), 0) != std::ssize(bytes)) std::abort();
  }
  return 0;
}
