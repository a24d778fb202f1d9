/*
 * Loads arbitrary bytes as a palette, with no picture file present, and aborts if the error does
 * not fit: an accepted palette must end in FileNotFound for the picture, a refused one in some
 * other error.
 */
#include <cstdlib>

#include "ilvo/pictures.h"
#include "tests/support/scripted_pc.h"
#include "tests/support/temporary_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const tests::TemporaryFolder folder;
  folder.Write("fuzz.pal", {data, size});

  tests::ScriptedPc pc{{.folder = folder.Path()}};
  ilvo::Runtime rt{pc.system};
  try {
    ilvo::LoadPictureFiles(rt, {.picture = "absent.dat", .palette = "fuzz.pal"});
  } catch (const ilvo::RuntimeError& error) {
    // Only a palette that was accepted gets as far as the picture.
    const bool accepted = rt.lastFileName == "absent.dat";
    if (accepted != (error.message == ilvo::FileNotFound)) std::abort();
  }
  return 0;
}
