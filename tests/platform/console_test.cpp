/*
 * Checks the text screen from the written characters down to the dots, and both kinds of line
 * input. Some tests call the console themselves, others run a small program that reads the keys
 * they send. The host's frame is a copy, so a wait comes before it is read.
 */
#include <gmock/gmock.h>

#include "common/screen.h"
#include "tests/support/scripted_pc.h"

namespace tests {
namespace {

TEST(Console, WrapsScrollsAndKeepsTheColumnOnALineFeed) {
  ScriptedPc pc;
  pc::Console& console = pc.system.console;
  console.WriteAt(1, 2, "top");
  console.SetColour(pc::Colour::Yellow);
  console.SetBackground(pc::Colour::Blue);
  // The line feed goes down but keeps the column, so b lands in column 4, and the return then puts
  // c in column 1.
  console.WriteAt(3, 23, "a\nb\rc");
  // The third letter runs over the end of the last row and scrolls the screen, which is why
  // everything is found one row higher. The new row takes the current colours.
  console.WriteAt(79, 25, "åäö");
  pc.Wait(0s);
  EXPECT_EQ(pc.Row(1), "top");
  EXPECT_EQ(pc.Row(22), "  a");
  EXPECT_EQ(pc.Row(23), "c  b");
  EXPECT_EQ(pc.Row(24), std::string(78, ' ') + "åä");
  EXPECT_EQ(pc.Row(25), "ö");
  EXPECT_EQ(pc.Attribute(80, 25), 0x1E);
}

TEST(Console, LineInputEditsAcrossTheEdgeOfTheScreenAndStopsAt127) {
  std::vector<std::string> lines;
  ScriptedPc pc{[&](pc::Pc& system) {
    system.console.MoveTo(79, 25);
    for (;;) lines.push_back(system.console.ReadLine().Utf8());
  }};
  // A backspace on the empty line does nothing and Escape wipes the whole word. The left arrow and
  // the tab that follow are ignored here.
  pc.Type("\bwrong\x1Bräx\b");
  pc.Press(pc::ExtendedKey(pc::Key::Left));
  pc.Type("\t\r");
  // Started in row 25, the text was scrolled once by running over the edge and once by Return.
  EXPECT_EQ(pc.Row(23), std::string(78, ' ') + "rä");
  EXPECT_EQ(pc.Row(24), "");
  pc.Type(std::string(130, 'x') + "\r");
  EXPECT_THAT(lines, testing::ElementsAre("rä", std::string(127, 'x')));
}

TEST(Console, DosLineInputAlsoHasTabStopsAndErasesWithTheLeftArrow) {
  pc::Text line;
  ScriptedPc pc{[&](pc::Pc& system) {
    system.console.Write("C>");
    line = system.dos.ReadLine();
  }};
  // Tab stops are eight columns apart: after the prompt a lands in column 9, and two tabs take b
  // to 25.
  pc.Type("\twrong\t\x1B\ta\t\tb");
  EXPECT_EQ(pc.Row(1), "C>      a               b");
  // The two left arrows erase b and then a whole tab, back to column 17; the up arrow does
  // nothing.
  for (const char arrow : {pc::Key::Left, pc::Key::Up, pc::Key::Left}) {
    pc.Press(pc::ExtendedKey(arrow));
  }
  pc.Type("K\r");
  EXPECT_EQ(pc.Row(1), "C>      a       K");
  EXPECT_EQ(line.Utf8(), "\ta\tK");
}

TEST(Console, ScanCodeSurvivesAFlushThatTheOtherKeysDoNot) {
  ScriptedPc pc;
  pc.Press(pc::ExtendedKey(pc::Key::Down));
  pc.Type("abc");
  // Reading the first code takes the key out of the keyboard's queue, and its second code waits in
  // the console, where the flush does not reach.
  EXPECT_EQ(pc.system.console.ReadKey(), pc::Key::Extended);
  common::FlushKeyboard(pc.system);
  EXPECT_EQ(pc.system.console.ReadKey(), 'P');
  EXPECT_FALSE(pc.system.console.KeyPressed());
}

TEST(Console, CellsAreNineDotsWideAndOnlyBoxCharactersFillTheNinth) {
  ScriptedPc pc;
  pc.system.console.SetColour(pc::Colour::Brown);
  pc.system.console.Write("█▓");
  pc.Wait(0s);
  pc::Raster raster;
  pc::Rasterise(pc.host.frame, raster);
  ASSERT_EQ(raster.width, 720);
  for (int line = 0; line < 16; ++line) {
    // Dot 8 is the ninth of the first cell and repeats the eighth; dot 17 is the ninth of the
    // second cell and stays black.
    EXPECT_EQ(raster.dots[line * 720 + 8], 0xAA5500);
    EXPECT_EQ(raster.dots[line * 720 + 17], 0);
  }
}

TEST(Console, CursorBlinksUnderItsCellAndThePointerInvertsItsOwn) {
  ScriptedPc pc;
  pc.system.console.MoveTo(2, 1);
  pc.system.mouse.ShowMouse();
  // Eight units to a column, so this is cell 2.
  pc.Send(pc::PointerMove{16, 0});
  const auto isLit = [&](int cell, int line) {
    pc::Raster raster;
    pc::Rasterise(pc.host.frame, raster);
    return raster.dots[line * 720 + cell * 9] == 0xAAAAAA;
  };
  for (const bool lit : {true, false, true}) {
    EXPECT_TRUE(pc.WaitUntil([&] { return isLit(1, 13) == lit; }, 500ms));
    EXPECT_FALSE(isLit(1, 0));
  }
  EXPECT_TRUE(isLit(2, 0));
}

TEST(Console, OnlyAChangedFrameIsShown) {
  ScriptedPc pc;
  pc::Vga& vga = pc.system.machine.vga;
  // A blinking cursor would change the picture by itself.
  common::CursorOff(pc.system);
  EXPECT_NE(vga.Scan(), nullptr);
  for (int frame = 0; frame < 40; ++frame) EXPECT_EQ(vga.Scan(), nullptr);
  // Not one cell changes here, only the shade of colour 7, and that must count as a new frame.
  common::SetDacEntry(pc.system, 7, 1, 2, 3);
  EXPECT_NE(vga.Scan(), nullptr);
}

}  // namespace
}  // namespace tests
