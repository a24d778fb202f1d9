/*
 * Loads a song by name inside a scripted machine and judges by the printed text, the exit code and
 * the number of warnings.
 */
#include "obituary/fmplayer/song_file.h"

#include <gmock/gmock.h>

#include "tests/support/scripted_pc.h"
#include "tests/support/temporary_folder.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void Load(pc::Pc& pc) {
  const pc::Bytes song = obituary::LoadSong(pc, "test.oho");
  pc.console.WriteLine(pc::Text::FromNumber(std::ssize(song)) + " bytes");
}

TEST(LoadSong, TakesOnlyWhatFitsTheHeap) {
  // The third size is one byte over what fits. 65'636 is 100 in sixteen bits, so a size cut to a
  // word would hide that the file is far too big.
  for (const std::size_t size : {0, 40'368, 40'369, 65'536 + 100}) {
    SCOPED_TRACE(size);
    const bool fits = size == 40'368;
    const TemporaryFolder folder;
    // Written in capitals while Load asks for small letters, so the lookup has to ignore case.
    folder.Write("TEST.OHO", pc::Bytes(size));
    ScriptedPc pc{Load, {.folder = folder.Path()}};
    EXPECT_EQ(pc.WaitForEnd(), fits ? 0 : 1);
    EXPECT_EQ(pc.host.output, fits ? "40368 bytes\n" : "Not enough memory!\n");
    EXPECT_EQ(pc.host.warnings.size(), fits ? 0 : 1);
  }
}

TEST(LoadSong, MissingFileIsARunTimeError) {
  const TemporaryFolder empty;
  ScriptedPc pc{Load, {.folder = empty.Path()}};
  EXPECT_EQ(pc.WaitForEnd(), 2);
  EXPECT_EQ(pc.host.output, "Run-time error 2\n");
  EXPECT_THAT(pc.host.warnings, ElementsAre(HasSubstr("test.oho")));
}

}  // namespace
}  // namespace tests
