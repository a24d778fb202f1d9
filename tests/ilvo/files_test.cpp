/*
 * Writes palette and picture files into a temporary folder and has them loaded. Good files are
 * checked by the colours and memory that result, bad ones by the report, the warning, the
 * untouched screen and the exit code.
 */
#include <gmock/gmock.h>

#include "ilvo/pictures.h"
#include "ilvo/program.h"
#include "tests/support/scripted_pc.h"
#include "tests/support/temporary_folder.h"

namespace tests {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// `start`, and then enough black.
std::string PaletteText(std::string start, int blacks = 256) {
  // With an empty start, 256 zeros are just enough: one number to skip and 255 colours.
  for (int number = 0; number < blacks; ++number) start += "\r\n0";
  return start;
}

// Builds the seven-byte header, one mark and then segment, offset and length with the low byte
// first, and adds `present` bytes of 7. `present` may differ from `length` to make a file too
// short or too long.
std::string PictureFile(pc::FarAddress address, int length, int present) {
  std::string file = "?";
  for (const int word : {int{address.segment}, int{address.offset}, length}) {
    file += {static_cast<char>(word), static_cast<char>(word >> 8)};
  }
  return file + std::string(present, '\x07');
}

TEST(IlvoFiles, PaletteSkipsItsFirstNumberAndPictureGoesToItsAddress) {
  const TemporaryFolder folder;
  // The four numbers here, 251 zeros and the 5 make 256, so the 5 lands in entry 254 and the rest
  // is ignored.
  folder.Write("a.pal", PaletteText("99999999999,-1,  197121 4144959", 251) + " 5 6 junk");
  // 0x9FFF:16 is the start of the screen, so this writes its last two bytes. Nine bytes are
  // present, but the length of 2 decides.
  folder.Write("a.dat", PictureFile({0x9FFF, 16 + 63'998}, 2, 9));
  ScriptedPc pc{{.folder = folder.Path()}};
  ilvo::Runtime rt{pc.system};
  ilvo::LoadPictureFiles(rt, {"a.dat", "a.pal"});
  pc.Wait(20ms);

  EXPECT_THAT(pc.Dac(0), ElementsAre(1, 0, 0));
  // 197121 is 3 * 65536 + 2 * 256 + 1: red sits in the low byte.
  EXPECT_THAT(pc.Dac(1), ElementsAre(1, 2, 3));
  EXPECT_THAT(pc.Dac(2), ElementsAre(63, 63, 63));
  EXPECT_THAT(pc.Dac(254), ElementsAre(5, 0, 0));
  EXPECT_THAT(pc.Dac(255), ElementsAre(0, 0, 0));
  EXPECT_THAT(pc.system.machine.memory.Block(pc::GraphicsMemory + 63'997, 4),
              ElementsAre(0, 7, 7, 0));
}

TEST(IlvoFiles, UnusableFileEndsTheProgramWithAReportAndWritesNothing) {
  struct Case {
    std::optional<std::string> palette;
    std::optional<std::string> picture;
    std::string message;
    std::string file = "PULDA.DAT";
  };
  const std::string black = PaletteText("");
  // The limits are tested closely: 255 numbers instead of 256, a colour part of 64 where 63 is the
  // most, a picture one byte short or one byte beyond either end of the screen. A 64 in a palette
  // that is also too short still reports the end of the file.
  const Case cases[]{
      {{}, {}, "File not found", "PULDA.pal"},
      {PaletteText("", 255), {}, "Input past end of file", "PULDA.pal"},
      {PaletteText("0 64", 253), {}, "Input past end of file", "PULDA.pal"},
      {PaletteText("0 64"), {}, "Illegal function call", "PULDA.pal"},
      {PaletteText("0 -2"), {}, "Illegal function call", "PULDA.pal"},
      {PaletteText("0 4294967296"), {}, "Illegal function call", "PULDA.pal"},
      {PaletteText("0 1st"), {}, "Illegal function call", "PULDA.pal"},
      {black, {}, "File not found"},
      {black, "short", "Bad file mode"},
      {black, PictureFile(pc::GraphicsMemory, 64'000, 63'999), "Bad file mode"},
      {black, PictureFile(pc::GraphicsMemory + 1, 64'000, 64'000), "Bad file mode"},
      {black, PictureFile({0x9FFF, 15}, 100, 100), "Bad file mode"},
  };
  for (const Case& bad : cases) {
    SCOPED_TRACE(&bad - cases);
    const TemporaryFolder folder;
    if (bad.palette) folder.Write("PULDA.pal", *bad.palette);
    if (bad.picture) folder.Write("PULDA.DAT", *bad.picture);
    ScriptedPc pc{ilvo::RunProgram, {.folder = folder.Path()}};
    for (const char key : {'\r', '\r', 'x'}) pc.Send(pc::KeyPress{{key}});
    pc.Send(pc::KeyRelease{});
    EXPECT_EQ(pc.WaitForEnd(2s), std::nullopt) << "a key typed ahead must not dismiss the report";
    EXPECT_EQ(pc.Attribute(1, 2), 7);
    EXPECT_THAT(pc.system.machine.vga.Pixels(), Each(0));

    pc.Type("x");
    EXPECT_EQ(pc.WaitForEnd(), 1);
    EXPECT_EQ(pc.host.output, bad.message + " in module ilvo     at address " + bad.file +
                                  "\nHit any key to return to system\n");
    EXPECT_THAT(pc.host.warnings, ElementsAre(HasSubstr(bad.file)));
  }
}

TEST(IlvoFiles, ClosingTheWindowOnTheReportIsStillAFailure) {
  const TemporaryFolder empty;
  ScriptedPc pc{ilvo::RunProgram, {.folder = empty.Path()}};
  // Two Enters pass both menus and reach the missing files.
  pc.Type("\r\r");
  pc.Send(pc::Close{});
  EXPECT_EQ(pc.WaitForEnd(), 1);
}

}  // namespace
}  // namespace tests
