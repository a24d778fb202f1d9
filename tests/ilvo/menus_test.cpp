/*
 * Drives the menus with keys alone and reads the results from the text screen and its colours. It
 * covers the moving bar, the sound switch, the story and title pictures, and the question before
 * quitting. Pictures are compared with the shipped files.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "ilvo/program.h"
#include "tests/support/scripted_pc.h"
#include "tests/support/temporary_folder.h"

namespace tests {
namespace {

using testing::EndsWith;

constexpr pc::Keystroke Up = pc::ExtendedKey(pc::Key::Up);
constexpr pc::Keystroke Down = pc::ExtendedKey(pc::Key::Down);

// The text of every row that has the blue bar.
std::string Highlighted(const ScriptedPc& pc) {
  std::string text;
  for (int row = 1; row <= pc::TextRows; ++row) {
    // The text is taken from column 34 on. Several barred rows would be joined, so a match also
    // proves that just one is lit.
    if (pc.Attribute(36, row) == 0x1C) text += pc.Row(row).substr(33);
  }
  return text;
}

void ExpectPicture(const ScriptedPc& pc, const std::string& picture, const std::string& palette) {
  const pc::Bytes pixels = ShippedFile(picture);
  EXPECT_TRUE(pc.host.frame.memory == pc::Bytes(pixels.begin() + 7, pixels.end()));
  std::ifstream colours{Collection() / palette};
  int colour = 0;
  // The first number is read only to be skipped; 255 more follow for entries 0 to 254.
  colours >> colour;
  for (int entry = 0; entry < 255; ++entry) {
    colours >> colour;
    ASSERT_THAT(pc.Dac(entry),
                testing::ElementsAre(colour % 256, colour / 256 % 256, colour >> 16));
  }
}

TEST(IlvoMenus, BarsWrapRoundAndAnswerOnlyToArrows) {
  ScriptedPc pc{ilvo::RunProgram};
  // H and P are the letters whose codes equal the scan codes of the Up and Down arrows, so they
  // must not move the bar.
  pc.Type("HP\x1B ");
  EXPECT_FALSE(pc.HasCursor());
  EXPECT_EQ(Highlighted(pc), "   PELIÄ!");
  pc.Press(Up);
  EXPECT_EQ(Highlighted(pc), "   LOPETA!");
  pc.Press(Down);
  pc.Type("\rP");
  EXPECT_THAT(pc.Row(3), EndsWith("VALITSE VAIKEUSTASO"));
  EXPECT_EQ(Highlighted(pc), "  TOO EASY");
  pc.Press(Up);
  EXPECT_EQ(Highlighted(pc), " REALLY HARD");
  pc.Press(Down);
  EXPECT_EQ(Highlighted(pc), "  TOO EASY");
}

TEST(IlvoMenus, StoryShowsItsPictureAndResetsTheSoundSwitch) {
  ScriptedPc pc{ilvo::RunProgram};
  pc.Press(Down);
  pc.Press(Down);
  for (const char* const state : {"ON", "OFF", "ON"}) {
    pc.Type("\r");
    EXPECT_EQ(Highlighted(pc), std::string{"   METELI "} + state);
  }
  pc.Press(Up);
  pc.Type("\r");
  ExpectPicture(pc, "stoori.dat", "stoori.pal");
  // Down only closes the picture: the bar is on the first entry, not the second.
  pc.Press(Down);
  EXPECT_EQ(Highlighted(pc), "   PELIÄ!");
  EXPECT_THAT(pc.Row(14), EndsWith("METELI OFF"));
}

TEST(IlvoMenus, TitlePictureWaitsForAKeyWhoseMomentDecidesTheGame) {
  std::vector<pc::Bytes> rounds;
  for (const auto wait : {1s, 2s}) {
    ScriptedPc pc{ilvo::RunProgram};
    pc.Type("\r\r");
    pc.Wait(wait);
    ExpectPicture(pc, "PULDA.DAT", "PULDA.pal");
    pc.Type("x");
    rounds.push_back(pc.host.frame.memory);
  }
  EXPECT_TRUE(rounds[0] != rounds[1]);
}

TEST(IlvoMenus, QuittingNeedsAYes) {
  // The first answer goes back to the menu and the second quits. Space and Enter count as yes, and
  // either case of Y or N will do.
  for (const char* const answers : {"nY", "Ny", "n ", "n\r"}) {
    SCOPED_TRACE(answers);
    ScriptedPc pc{ilvo::RunProgram};
    for (const char answer : std::string_view{answers}) {
      pc.Press(Up);
      pc.Type("\r\x1Bk");
      // An extended key with the code of N is not the letter N.
      pc.Press(pc::ExtendedKey('N'));
      ASSERT_THAT(pc.Row(12), EndsWith("Y/N"));
      EXPECT_THAT(pc.Screen(), testing::ContainsRegex("AIVAN VARMA.*HALUAT LOPETTAA"));
      EXPECT_TRUE(pc.HasCursor());
      pc.Press({answer});
    }
    EXPECT_EQ(pc.WaitForEnd(), 0);
    EXPECT_EQ(pc.host.output, "Heissan!\n");
  }
}

}  // namespace
}  // namespace tests
