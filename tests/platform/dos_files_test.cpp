/*
 * Checks file access as a DOS program sees it: names, error codes, positions and the limited
 * number of handles. The files are real ones in a temporary folder of the host.
 */
#include <gmock/gmock.h>

#include "tests/support/scripted_pc.h"
#include "tests/support/temporary_folder.h"

namespace tests {
namespace {

using pc::DosError;

TEST(DosFiles, NamesIgnoreCaseAndStayInsideTheFolder) {
  const TemporaryFolder folder;
  std::filesystem::create_directories(folder.Path() / "here/Sub");
  // Lies beside the program's folder, so the name with two dots below points at a file that does
  // exist.
  folder.Write("outside", "x");
  folder.Write("here/nitäme.mod", "x");
  folder.Write("here/Sub/deep", "x");
  ScriptedPc pc{{.folder = folder.Path() / "here"}};

  struct Case {
    pc::Text name;
    DosError error = DosError::None;
  };
  // An a does not match an ä, although case is ignored. A folder gives AccessDenied, unlike a
  // missing file, and a missing folder on the way gives PathNotFound, as do names that lead out.
  for (const Case& test : {Case{"NITÄME.MOD"},
                           {"SUB\\DEEP"},
                           {"nitame.mod", DosError::FileNotFound},
                           {"", DosError::FileNotFound},
                           {"sub", DosError::AccessDenied},
                           {"none\\deep", DosError::PathNotFound},
                           {"..\\outside", DosError::PathNotFound},
                           {"/etc/passwd", DosError::PathNotFound}}) {
    EXPECT_EQ(pc.system.files.Load(test.name, 10).error, test.error) << test.name.Utf8();
  }
}

TEST(DosFiles, ReadsGoOnAfterTheEndAndHandlesRunOut) {
  const TemporaryFolder folder;
  folder.Write("file", "abcdef");
  ScriptedPc pc{{.folder = folder.Path()}};
  pc::DosFiles& files = pc.system.files;

  const pc::FileHandle handle = files.Open("file", 0).value;
  std::array<std::uint8_t, 10> buffer{};
  EXPECT_EQ(files.Read(handle, buffer).value, 6);
  // Going back to 4 of 6 bytes leaves two to read, though the end had been reached.
  EXPECT_EQ(files.Seek(handle, 4), DosError::None);
  EXPECT_EQ(files.Read(handle, buffer).value, 2);
  EXPECT_EQ(buffer[0], 'e');
  EXPECT_THAT(files.Load("file", 2).value, testing::ElementsAre('a', 'b'));

  // With the handle above these make 15, the usual 20 of a DOS program less its five standard
  // ones. Load must have closed its own, or the last would fail.
  for (int more = 0; more < 14; ++more) EXPECT_FALSE(files.Open("file", 0).Failed());
  EXPECT_EQ(files.Open("file", 0).error, DosError::TooManyOpenFiles);
  EXPECT_EQ(files.Close(handle), DosError::None);
  EXPECT_EQ(files.Close(handle), DosError::InvalidHandle);
}

}  // namespace
}  // namespace tests
