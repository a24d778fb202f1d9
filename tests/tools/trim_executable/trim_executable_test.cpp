/*
 * Builds small ELF files in memory and checks that trimming cuts them where their segments end and
 * clears the section fields, or that it throws.
 */
#include "tools/trim_executable/trim_executable.h"

#include <elf.h>
#include <gmock/gmock.h>

#include <cstring>

namespace tools::trim_executable {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Its segments end at byte 300, though the last one listed does not.
Bytes Executable(std::size_t size, bool withSections) {
  struct {
    Elf64_Ehdr file{.e_ident = {ELFMAG0, ELFMAG1, ELFMAG2, ELFMAG3, ELFCLASS64},
                    .e_phoff = sizeof(Elf64_Ehdr),
                    .e_phnum = 2};
    // In the file the first segment ends at 200 + 100 = 300 and the second at 200, so the largest
    // end counts. The 900 bytes are a size in memory and take no room in the file.
    Elf64_Phdr segments[2]{{.p_offset = 200, .p_filesz = 100, .p_memsz = 900}, {.p_filesz = 200}};
  } headers;
  if (withSections) {
    // Byte 320 lies past the cut at 300, so these fields would point outside the trimmed file if
    // they stayed.
    headers.file.e_shoff = 320;
    headers.file.e_shnum = 2;
    headers.file.e_shstrndx = 1;
  }
  Bytes bytes(size, 0x55);
  std::memcpy(bytes.data(), &headers, sizeof headers);
  return bytes;
}

TEST(TrimExecutable, KeepsTheSegmentsAndForgetsTheSections) {
  EXPECT_EQ(Trim(Executable(500, true), 300), Executable(300, false));
}

TEST(TrimExecutable, RefusesWhatIsTooLargeOrNotAWholeExecutable) {
  const struct {
    Bytes file;
    std::size_t sizeLimit;
    const char* error;
  } cases[]{
      {Executable(500, true), 299, "has 300 bytes, and only 299 are allowed"},
      {Executable(299, true), 300, "cut short"},
      {Bytes(500), 300, "not a 64-bit ELF file"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { Trim(test.file, test.sizeLimit); },
                ThrowsMessage<std::runtime_error>(HasSubstr(test.error)));
  }
}

}  // namespace
}  // namespace tools::trim_executable
