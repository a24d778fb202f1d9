#include "adventure/adventure.h"

#include <gmock/gmock.h>

#include <set>

#include "adventure/data/game_font.h"
#include "tests/support/scripted_pc.h"
#include "tests/support/sound.h"
#include "tests/support/temporary_folder.h"

namespace tests {
namespace {

using pc::ExtendedKey;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using Rgb = ScriptedPc::Rgb;

std::string Cells(const ScriptedPc& pc, int column, int row, int count) {
  return pc::FromUtf8(pc.Row(row)).value().append(80, ' ').substr(column - 1, count);
}

std::string Page(const ScriptedPc& pc) { return pc.Row(4); }

std::vector<std::string> Proposals(const ScriptedPc& pc) {
  std::vector<std::string> proposals;
  for (int row = 17; row <= 22; ++row) proposals.push_back(Cells(pc, 6, row, 42));
  return proposals;
}

std::vector<int> ArrowRows(const ScriptedPc& pc) {
  std::vector<int> rows;
  for (int row = 16; row <= 23; ++row) {
    if (pc.Row(row).starts_with("  ─>")) rows.push_back(row);
  }
  return rows;
}

void AwaitPage(ScriptedPc& pc) {
  ASSERT_TRUE(pc.WaitUntil([&] { return !pc.InGraphics() && pc.Dac(1) == Rgb{60, 60, 1}; }));
  pc.Wait(3 * pc::FramePeriod);
}

void Begin(ScriptedPc& pc, std::string_view soundKeys) {
  pc.Type(soundKeys);
  pc.Type(" ");
  ASSERT_TRUE(pc.WaitForText("Miten kaikki alkoi"));
  pc.Type(" ");
  AwaitPage(pc);
}

TEST(Adventure, OpensWithPictureAndTitleAndEndsOnlyOnEscapeInTheGame) {
  ScriptedPc pc{adventure::RunAdventure};
  pc.Type("4");
  ASSERT_TRUE(pc.InGraphics());
  pc.Type("\x1B\x1B");
  pc.Wait(2s);
  ASSERT_TRUE(pc.InGraphics());
  EXPECT_THAT(pc.host.frame.palette, Each(0));

  pc.Wait(5s);
  EXPECT_THAT(pc.Row(7), HasSubstr("Pienessä pahaisessa kylässä asusteli aikoja sitten"));
  EXPECT_EQ(pc.host.frame.font, adventure::data::GameFont);
  pc.Type("\x1B");
  pc.Wait(1s);
  EXPECT_EQ(pc.Attribute(38, 4), 0);
  EXPECT_NE(pc.Attribute(45, 4), 0);

  AwaitPage(pc);
  EXPECT_EQ(pc.Dac(2), (Rgb{60, 5, 30}));
  EXPECT_THAT(ArrowRows(pc), ElementsAre(17));
  pc.Type("\x1B");
  EXPECT_EQ(pc.WaitForEnd(), 0);
  EXPECT_NE(pc.host.frame.font, adventure::data::GameFont);
  EXPECT_EQ(pc.host.output,
            "Ei meinakkaa, sanoo Jöröpää-Ukko kun\nairalta putos, vaik ol jo maas.\n");
}

TEST(Adventure, ArrowStaysBesideTheProposalsAndKeepsItsRowOverATurn) {
  ScriptedPc pc{adventure::RunAdventure};
  Begin(pc, "4");
  pc.Press(ExtendedKey(pc::Key::Up));
  pc.Type("pnu");
  EXPECT_THAT(ArrowRows(pc), ElementsAre(17));
  for (int i = 0; i < 7; ++i) pc.Press(ExtendedKey(pc::Key::Down));
  EXPECT_THAT(ArrowRows(pc), ElementsAre(22));

  pc.Type("H\r\rH");
  pc.Wait(4s);
  const std::string page = Page(pc);
  pc.Wait(4s);
  EXPECT_EQ(Page(pc), page);
  EXPECT_THAT(ArrowRows(pc), ElementsAre(21));
}

TEST(Adventure, EveryTurnBringsAnotherPageAndSixDifferentProposals) {
  ScriptedPc pc{adventure::RunAdventure};
  Begin(pc, "4");
  std::set<std::string> pages;
  std::set<std::string> phrases;
  for (int turn = 0; turn < 120; ++turn) {
    const std::string before = Page(pc);
    pc.Type("\r");
    pc.Wait(3600ms);
    EXPECT_NE(Page(pc), before);
    const std::vector<std::string> proposals = Proposals(pc);
    EXPECT_EQ(std::set(proposals.begin(), proposals.end()).size(), 6);
    pages.insert(Page(pc));
    phrases.insert(proposals.begin(), proposals.end());
  }
  EXPECT_EQ(pages.size(), 12);
  EXPECT_EQ(phrases.size(), 71);
}

TEST(Adventure, PictureAndFigureGiveTheSamePageBackWithNewProposals) {
  ScriptedPc pc{adventure::RunAdventure};
  Begin(pc, "4");
  pc.Type("P");
  const std::string page = Page(pc);
  for (const bool picture : {true, false}) {
    const std::vector<std::string> proposals = Proposals(pc);
    pc.Press(picture ? ExtendedKey(pc::Key::Left) : pc::Keystroke{'d'});
    EXPECT_EQ(pc.InGraphics(), picture);
    EXPECT_TRUE(picture || pc.WaitForText("Γ", 1s));
    pc.Type("\x1B");
    pc.Wait(5s);
    EXPECT_EQ(Page(pc), page);
    EXPECT_NE(Proposals(pc), proposals);
    EXPECT_THAT(ArrowRows(pc), ElementsAre(18));
    EXPECT_EQ(pc.host.frame.font, adventure::data::GameFont);
    EXPECT_FALSE(pc.system.machine.vga.cursorVisible);
  }
}

TEST(Adventure, MutingFadesToAWhisperThatAClipDoesNotUndo) {
  ScriptedPc pc{adventure::RunAdventure};
  Begin(pc, "16");
  const auto whisper = testing::AllOf(testing::Gt(0.0001), testing::Lt(0.001));
  pc.Type("m");
  pc.Wait(2500ms);
  EXPECT_GT(Rms(pc.Listen(1200ms)), 0.005);
  EXPECT_THAT(Rms(pc.Listen(1s)), whisper);
  pc.Type("v");
  EXPECT_GT(Rms(pc.Listen(4s)), 0.03);
  EXPECT_THAT(Rms(pc.Listen(1s)), whisper);
  pc.Press(ExtendedKey(pc::Key::Right));
  pc.Wait(3700ms);
  EXPECT_GT(Rms(pc.Listen(1s)), 0.04);
  EXPECT_THAT(pc.host.warnings, testing::IsEmpty());
}

TEST(Adventure, ClipIsWaitedForWithoutItsFileButNotWithoutMusic) {
  const TemporaryFolder empty;
  for (const auto& [soundKeys, arrowRow] : {std::pair{"11", 17}, {"4", 18}}) {
    ScriptedPc pc{adventure::RunAdventure, {.folder = empty.Path()}};
    Begin(pc, soundKeys);
    pc.Type("vP");
    pc.Wait(5s);
    EXPECT_THAT(ArrowRows(pc), ElementsAre(arrowRow));
    EXPECT_THAT(pc.host.warnings, testing::Contains(HasSubstr(".ugu")));
  }
}

}  // namespace
}  // namespace tests
