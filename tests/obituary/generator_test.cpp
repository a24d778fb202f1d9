/*
 * Runs the whole generator on a scripted machine: the tests send keys, clicks or a close event and
 * then judge the screen, printouts, sound and exit code. Capital K, M, H and P steer the menu,
 * because they are the second codes of the left, right, up and down arrows. The highlight starts
 * on the item that rolls a whole new notice, and the key strings are to be read from there. On a
 * section Enter rolls a new text, while a space asks for one.
 */
#include "obituary/generator.h"

#include <gmock/gmock.h>

#include <set>

#include "obituary/data/mouse_picture.h"
#include "tests/support/scripted_pc.h"
#include "tests/support/sound.h"
#include "tests/support/temporary_folder.h"

namespace tests {
namespace {

using obituary::RunGenerator;
using pc::ButtonChange;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view Farewell =
    "Se huutaa joka pelkää sano purre kun ajo mossella junan alle ja juna vihelsi.\n";

// The text on blue.
std::string Highlight(const ScriptedPc& pc) {
  std::string codes;
  const auto& cells = pc.host.frame.memory;
  // A cell is a character byte followed by its attribute, whose upper four bits are the
  // background: 0x1E >> 4 is 1, which is blue.
  for (std::size_t i = 0; i < cells.size(); i += 2) {
    if (cells[i + 1] >> 4 == 1) codes += static_cast<char>(cells[i]);
  }
  return pc::ToUtf8(codes);
}

void Click(ScriptedPc& pc, std::uint8_t button) {
  pc.Send(ButtonChange{button, true});
  pc.Send(ButtonChange{button, false});
  // The program sees the click only when machine time passes.
  pc.Wait(100ms);
}

TEST(Obituary, ShowsWhatWasTypedIntoEverySection) {
  ScriptedPc pc{RunGenerator};
  pc.Type("K");
  EXPECT_FALSE(pc.HasCursor());
  pc.Type(" ");
  EXPECT_EQ(pc.Row(1), "Anna uusi VOIVOTTELU");
  EXPECT_TRUE(pc.HasCursor());
  // Return ends a line, P goes down to the next section and the space opens it. The third section
  // is left empty, and the poem then gets two of its three lines, so the screen is still asking
  // for the last.
  pc.Type("Armaamme\rP Äijä HPKM\rP \rP a\rb\r");
  EXPECT_THAT(pc.Screen(), HasSubstr("Anna uusi RUNO\nRIVI 1/3\na\nRIVI 2/3\nb\nRIVI 3/3\n"));
  // The long line has 43 characters and loses its last three, since a line of the box holds 40.
  pc.Type("c\rP 1234567890123456789012345678901234567890cut\rP | > $(x)\rP d\re\rf\r");
  EXPECT_FALSE(pc.HasCursor());

  // The number is padded to two places, so that the right-hand word keeps its column whether 1.7
  // or 1.42 is drawn.
  EXPECT_THAT(pc.Row(1), testing::MatchesRegex(
                             " {3}ILVOTEK {12}Surumasiina 1\\.([0-9] |[1-9][0-9]) {29}ILVOTEK"));
  EXPECT_THAT(pc.Screen(), testing::EndsWith(R"(
                 ┌──────────────────────────────────────────┐
                 │                 Armaamme                 │
                 │                Äijä HPKM                 │
       │         │                                          │          │
       │         │                                          │          │
  ─────┼─────    │                    a                     │     ─────┼─────
       │         │                    b                     │          │
       │         │                    c                     │          │
       │         │                                          │          │
       │         │ 1234567890123456789012345678901234567890 │          │
       │         │                 | > $(x)                 │          │
       │         │------------------------------------------│          │
                 │                    d                     │
                 │                    e                     │
                 │                    f                     │
                 └──────────────────────────────────────────┘
              VOIVOTTELU                     ARVO KOKONAAN UUSI ILMOITUS
                 NIMI                              VAVEREZORIDEDUD?
          SYNTYMÄ/KUOLINAIKA                           TULOSTUS
                 RUNO                                  ULOSTUS
               HAIKAILU
         SURIJAT ja VOIHKIJAT
               SIUNAUS

)"));
  // Attribute takes the column before the row. The last cell, in row 24, belongs to SIUNAUS, where
  // the six moves down have left the highlight, hence yellow on blue.
  EXPECT_THAT(
      (std::array{pc.Attribute(4, 1), pc.Attribute(23, 1), pc.Attribute(40, 3), pc.Attribute(8, 7),
                  pc.Attribute(20, 18), pc.Attribute(60, 18), pc.Attribute(20, 24)}),
      ElementsAre(12, 5, 15, 7, 14, 13, 0x1E));
}

TEST(Obituary, EnterRollsTheHighlightedSectionAndNothingElse) {
  // The items in the order in which P reaches them, with the screen rows that each may change.
  // Rows 6, 10 and 13 are in no list, being two blank rows and the dashed line. After the seven
  // sections P leads on to the item that rolls all of them.
  const std::vector<std::vector<int>> rowsOfItem{
      {3}, {4}, {5}, {7, 8, 9}, {11}, {12}, {14, 15, 16}, {3, 4, 5, 7, 8, 9, 11, 12, 14, 15, 16}};
  ScriptedPc pc{RunGenerator};
  pc.Type("K");
  for (const std::vector<int>& rows : rowsOfItem) {
    std::vector<std::string> before;
    // Rows above 3 get an empty place holder to keep the index equal to the row number. They hold
    // no section, and the title in row 1 changes with the moves.
    for (int row = 0; row <= 16; ++row) before.push_back(row < 3 ? "" : pc.Row(row));
    std::set<int> changed;
    // One roll can draw the text that was there already, so the changes of four rolls are
    // gathered.
    for (int roll = 0; roll < 4; ++roll) {
      pc.Type("\r");
      for (int row = 3; row <= 16; ++row) {
        if (pc.Row(row) != before[row]) changed.insert(row);
      }
    }
    EXPECT_THAT(changed, testing::ElementsAreArray(rows));
    pc.Type("P");
  }
}

TEST(Obituary, FirstNoticeDependsOnTheTimeOfDay) {
  ScriptedPc noon{RunGenerator};
  // Only the start time differs between the two machines, so a different name in row 4 has to come
  // from the clock.
  ScriptedPc midnight{RunGenerator, {.startTime = 0h}};
  noon.Wait(100ms);
  midnight.Wait(100ms);
  EXPECT_NE(noon.Row(4), midnight.Row(4));
}

TEST(Obituary, ArrowsMoveTheHighlightAndStopAtTheEnds) {
  using namespace pc::Key;
  ScriptedPc pc{RunGenerator};
  // Small letters are not the arrows' codes, so the highlight is still on its first item.
  pc.Type("pq");
  EXPECT_EQ(Highlight(pc), "ARVO KOKONAAN UUSI ILMOITUS");
  std::set<std::string> titles;
  // The left column has seven items and the right one four. Up from the top of the right column
  // leads to the end of the left one, and right from its seventh row stops at the fourth, ULOSTUS.
  // Left from there lands on the fourth row, RUNO, and once more on the top of the column.
  for (const auto& [arrow, item] : {std::pair{Up, "SIUNAUS"},
                                    {Right, "ULOSTUS"},
                                    {Down, "ULOSTUS"},
                                    {Left, "RUNO"},
                                    {Left, "VOIVOTTELU"},
                                    {Up, "VOIVOTTELU"},
                                    {Down, "NIMI"},
                                    {Right, "VAVEREZORIDEDUD?"}}) {
    pc.Press(pc::ExtendedKey(arrow));
    EXPECT_EQ(Highlight(pc), item);
    titles.insert(pc.Row(1));
  }
  EXPECT_GT(titles.size(), 1) << "the version number is drawn anew with every move";
}

TEST(Obituary, HelpTakesOnlyTheFirstCodeOfItsKey) {
  for (const char* keys : {"P\r", "P "}) {
    ScriptedPc pc{RunGenerator};
    pc.Type(keys);
    EXPECT_EQ(pc.Row(5), std::string(25, ' ') + "Surumasiinan VaveRezoRidedud");
    EXPECT_EQ(pc.Row(20), std::string(13, ' ') + "-Minähän en ole mikään pohatta!");
    EXPECT_EQ(pc.Attribute(14, 20), 9);
    EXPECT_EQ(pc.Row(2), "");
    EXPECT_FALSE(pc.HasCursor());
    // An arrow sends two codes. The first closes the help, and the second, P, is left for the
    // menu, which moves one item down to TULOSTUS.
    pc.Press(pc::ExtendedKey(pc::Key::Down));
    EXPECT_EQ(Highlight(pc), "TULOSTUS");
    EXPECT_THAT(pc.Screen(), testing::Not(HasSubstr("pohatta")));
  }
}

TEST(Obituary, OnlyEnterPrints) {
  ScriptedPc pc{RunGenerator};
  // K and P lead to the name, M crosses to the second item on the right and P goes down to
  // TULOSTUS, where the space must do nothing.
  pc.Type("KP Vainaja\rMP ");
  EXPECT_EQ(Highlight(pc), "TULOSTUS");
  EXPECT_THAT(pc.host.printouts, IsEmpty());
  pc.Type("\r");
  EXPECT_THAT(pc.host.printouts, ElementsAre(HasSubstr(" Vainaja ")));
}

TEST(Obituary, HeldEnterPrintsOnceThoughItGoesOnRolling) {
  ScriptedPc pc{RunGenerator};
  pc.Type("PP");
  for (const int sheets : {1, 2}) {
    pc.Send(pc::KeyPress{{pc::Key::Enter}});
    // Long enough for the key to repeat dozens of times, as repeats start after a quarter of a
    // second and come thirty a second. Only a release in between allows the second sheet.
    pc.Wait(2s);
    pc.Send(pc::KeyRelease{});
    EXPECT_EQ(pc.host.printouts.size(), sheets);
  }
  // Two steps up, back to the item that rolls everything.
  pc.Type("HH");
  pc.Send(pc::KeyPress{{pc::Key::Enter}});
  // Shorter than the quarter of a second before the first repeat, so exactly one roll has been
  // made.
  pc.Wait(100ms);
  const std::string rolledOnce = pc.Screen();
  pc.Wait(1s);
  EXPECT_NE(pc.Screen(), rolledOnce);
}

TEST(Obituary, ClickShowsThePictureUntilAKeyWhichStillCounts) {
  ScriptedPc pc{RunGenerator};
  Click(pc, ButtonChange::Middle);
  // Row 1 is left out, because its version number may change. Row 3 holds a rolled text, so it
  // also shows that the picture did not cost the notice.
  const std::string topOfTheBox = pc.Row(2) + pc.Row(3);
  EXPECT_FALSE(pc.InGraphics());

  // The x does nothing but close the picture. The P closes it and moves the highlight as well,
  // which the last check of this test sees.
  for (const auto& [button, key] :
       {std::pair{ButtonChange::Left, "x"}, {ButtonChange::Right, "P"}}) {
    Click(pc, button);
    EXPECT_TRUE(pc.Shows(obituary::data::MousePicture));
    pc.Type(key);
    EXPECT_FALSE(pc.HasCursor());
    EXPECT_EQ(pc.Row(2) + pc.Row(3), topOfTheBox);
  }
  EXPECT_EQ(Highlight(pc), "VAVEREZORIDEDUD?");
}

TEST(Obituary, PointerKeepsOffTheEdgeAndGoesAtTheEnd) {
  ScriptedPc pc{RunGenerator};
  pc.Send(pc::PointerMove{639, 199});
  pc.Wait(100ms);
  // At eight units to a cell, 639 and 199 are column 79 and row 24 counted from 0. The pointer
  // stops two columns and one row short of that corner.
  EXPECT_EQ(pc.host.frame.pointerCell, 23 * 80 + 77);
  pc.Type("M ");
  EXPECT_EQ(pc.host.frame.pointerCell, pc::Frame{}.pointerCell);
}

TEST(Obituary, PlaysItsWholeSongAsLoudAsAModuleAndIgnoresCtrlBreak) {
  ScriptedPc pc{RunGenerator};
  // With a card the program plays on after this code; without one the same code ends it, as the
  // last test shows.
  pc.Type("\x03");
  const Sound song = pc.Listen(120s);
  EXPECT_THAT(pc.host.warnings, IsEmpty());
  EXPECT_NEAR(Rms(song), 0.09, 0.015);
  EXPECT_LT(Peak(song), 0.8);

  pc.Type("M\r");
  // Gives the song time to fall silent before the next half second is measured.
  pc.Wait(500ms);
  EXPECT_LT(Peak(pc.Listen(500ms)), 0.01);
  EXPECT_EQ(pc.WaitForEnd(), 0);
  EXPECT_EQ(pc.host.output, Farewell);
  EXPECT_EQ(pc.Attribute(1, 1), 15);
}

TEST(Obituary, ClosingTheWindowGivesTheTimerBack) {
  ScriptedPc pc{RunGenerator};
  // Leaves the program waiting inside a line input, so the close has to get out of there and still
  // restore the timer.
  pc.Type("K ");
  pc.Send(pc::Close{});
  EXPECT_EQ(pc.WaitForEnd(1s), 0);
  EXPECT_EQ(pc.system.machine.timer.period, pc::Timer::LongestPeriod);
}

TEST(Obituary, RunsOnWithADamagedSong) {
  const TemporaryFolder folder;
  folder.Write("juures.oho", "no song");
  ScriptedPc pc{RunGenerator, {.folder = folder.Path()}};
  pc.Type("M\r");
  EXPECT_EQ(pc.WaitForEnd(), 0);
  // Matches the whole list: the damage is told once, and the program still ends normally.
  EXPECT_THAT(pc.host.warnings, ElementsAre("juures.oho is damaged"));
}

TEST(Obituary, WithoutACardNeedsNoSongAndHeedsCtrlBreak) {
  // With no song file to find, an exit code of 0 shows that none was asked for.
  const TemporaryFolder empty;
  for (const auto& [keys, exitCode] : {std::pair{"M ", 0}, {"x\x03", pc::Console::BreakExitCode}}) {
    ScriptedPc pc{RunGenerator, {.folder = empty.Path(), .soundDevice = false}};
    pc.Type(keys);
    EXPECT_EQ(pc.WaitForEnd(), exitCode);
    EXPECT_EQ(pc.host.output, exitCode == 0 ? Farewell : "");
    // A fresh Timer gives the value to compare with, so this holds only if the control was never
    // left changed.
    EXPECT_EQ(pc.system.machine.timer.control, pc::Timer{}.control);
  }
}

}  // namespace
}  // namespace tests
