/*
 * Plays the adventure on a scripted computer and checks what a player would see and hear: text,
 * colours, font and loudness. All tests but the first go through Begin, which leaves the game on
 * its first page, fully lit. From there they type keys and let time pass, so the waits are tied to
 * the lengths of the game's fades and clips. Columns and rows count from 1.
 */
#include "adventure/adventure.h"

#include <gmock/gmock.h>

#include <set>

#include "adventure/data/coffee_picture.h"
#include "adventure/data/game_font.h"
#include "adventure/data/opening_picture.h"
#include "tests/support/scripted_pc.h"
#include "tests/support/sound.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_module.h"

namespace tests {
namespace {

using pc::ExtendedKey;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using Rgb = ScriptedPc::Rgb;

// Letters such as `ä` take two bytes in UTF-8, so the row is converted before it is cut by column.
// The blanks fill up a row that ends early.
std::string Cells(const ScriptedPc& pc, int column, int row, int count) {
  return pc::FromUtf8(pc.Row(row)).value().append(80, ' ').substr(column - 1, count);
}

std::string Page(const ScriptedPc& pc) { return pc.Row(4); }

std::vector<std::string> Proposals(const ScriptedPc& pc) {
  std::vector<std::string> proposals;
  for (int row = 17; row <= 22; ++row) proposals.push_back(Cells(pc, 6, row, 42));
  return proposals;
}

// Looks one row above and one below the six proposals too, to catch an arrow that has strayed.
std::vector<int> ArrowRows(const ScriptedPc& pc) {
  std::vector<int> rows;
  for (int row = 16; row <= 23; ++row) {
    if (pc.Row(row).starts_with("  ─>")) rows.push_back(row);
  }
  return rows;
}

// A palette that is already black fails as well, so the picture has to be caught on its way.
bool IsHalfFaded(const ScriptedPc& pc) {
  const int brightest =
      *std::max_element(pc.host.frame.palette.begin(), pc.host.frame.palette.end());
  return pc.InGraphics() && brightest > 10 && brightest < 35;
}

void AwaitPage(ScriptedPc& pc) {
  // Colour 1 belongs to the proposals, which come in after the page, so its full value means that
  // both are there.
  ASSERT_TRUE(pc.WaitUntil([&] { return !pc.InGraphics() && pc.Dac(1) == Rgb{60, 60, 1}; }));
  pc.Wait(3 * pc::FramePeriod);
}

// `soundKeys` answers the opening menu: "4" leaves the game without music, while "11" and "16" ask
// for it.
void Begin(ScriptedPc& pc, std::string_view soundKeys) {
  pc.Type(soundKeys);
  pc.Type(" ");
  ASSERT_TRUE(pc.WaitForText("Miten kaikki alkoi"));
  pc.Type(" ");
  AwaitPage(pc);
}

TEST(Adventure, OpensWithPictureAndTitleAndEndsOnlyOnEscapeInTheGame) {
  ScriptedPc pc{adventure::RunAdventure};
  pc.Wait(0s);
  EXPECT_EQ(pc.Row(7), "4. Ei mää haluu mitää!");
  pc.Type("4");
  pc.Wait(5s);
  ASSERT_TRUE(pc.Shows(adventure::data::OpeningPicture));
  pc.Type("\x1B\x1B");
  pc.Wait(1s);
  // The picture takes about two seconds to go: half-way after the first, black after the second,
  // and still in graphics mode.
  EXPECT_TRUE(IsHalfFaded(pc));
  pc.Wait(1s);
  ASSERT_TRUE(pc.InGraphics());
  EXPECT_THAT(pc.host.frame.palette, Each(0));

  pc.Wait(5s);
  EXPECT_THAT(pc.Row(7), HasSubstr("Pienessä pahaisessa kylässä asusteli aikoja sitten"));
  EXPECT_EQ(pc.host.frame.font, adventure::data::GameFont);
  pc.Type("\x1B");
  pc.Wait(1s);
  EXPECT_EQ(pc.Attribute(38, 4), 0);
  EXPECT_EQ(pc.Attribute(20, 4), 0) << "the heading's first letter";
  // This cell is still lit while two to the left of it are black, so the title does not vanish all
  // at once.
  EXPECT_NE(pc.Attribute(45, 4), 0);

  AwaitPage(pc);
  EXPECT_EQ(pc.Dac(2), (Rgb{60, 5, 30}));
  EXPECT_THAT(ArrowRows(pc), ElementsAre(17));
  EXPECT_THAT(pc.Row(15), HasSubstr("-Ratkaisu ehdoitelmat-"));
  // Two places in the page have colour 2, the last proposal has colour 1, and the arrow has colour
  // 10. The separate colours let the page and the proposals fade apart.
  EXPECT_THAT((std::array{pc.Attribute(4, 4), pc.Attribute(74, 12), pc.Attribute(6, 22),
                          pc.Attribute(3, 17)}),
              ElementsAre(2, 2, 1, 10));
  EXPECT_FALSE(pc.HasCursor());
  pc.Type("\x1B");
  EXPECT_EQ(pc.WaitForEnd(), 0);
  EXPECT_TRUE(pc.HasCursor());
  EXPECT_NE(pc.host.frame.font, adventure::data::GameFont);
  EXPECT_EQ(pc.host.output,
            "Ei meinakkaa, sanoo Jöröpää-Ukko kun\nairalta putos, vaik ol jo maas.\n");
}

TEST(Adventure, ArrowStaysBesideTheProposalsAndKeepsItsRowOverATurn) {
  ScriptedPc pc{adventure::RunAdventure};
  Begin(pc, "4");
  pc.Press(ExtendedKey(pc::Key::Up));
  // `p` moves the arrow down, and the other two have to bring it back to the first row.
  pc.Type("pnu");
  EXPECT_THAT(ArrowRows(pc), ElementsAre(17));
  // Five presses lead from row 17 to row 22, and the other two must change nothing.
  for (int i = 0; i < 7; ++i) pc.Press(ExtendedKey(pc::Key::Down));
  EXPECT_THAT(ArrowRows(pc), ElementsAre(22));

  pc.Type("H");
  EXPECT_THAT(ArrowRows(pc), ElementsAre(21));
  // Only the first Return may count. Had the others been kept, a second turn would run on into the
  // later wait, and the H would take the arrow to row 20.
  pc.Type("\r\rH");
  pc.Wait(4s);
  const std::string page = Page(pc);
  pc.Wait(4s);
  EXPECT_EQ(Page(pc), page);
  EXPECT_THAT(ArrowRows(pc), ElementsAre(21));
}

TEST(Adventure, TurnFadesThePageAndThenTheProposalsOutAndInAgain) {
  ScriptedPc pc{adventure::RunAdventure};
  Begin(pc, "4");
  const std::string page = Page(pc);
  pc.Type("\r");
  // Each wait goes on from where the last one ended, so the four states must come in this order.
  // The proposals are half gone when the page is black, and the page is half back when they are
  // black. Its text changes between those two states, while it cannot be seen.
  for (const auto& [pageColour, proposalColour, turned] : {
           std::tuple{Rgb{30, 5, 15}, Rgb{60, 60, 1}, false},
           {{0, 0, 0}, {30, 30, 1}, false},
           {{30, 5, 15}, {0, 0, 1}, true},
           {{60, 5, 30}, {30, 30, 1}, true},
       }) {
    const std::pair colours{pageColour, proposalColour};
    ASSERT_TRUE(pc.WaitUntil([&] { return std::pair{pc.Dac(2), pc.Dac(1)} == colours; }, 1s));
    EXPECT_EQ(Page(pc) != page, turned);
  }
}

TEST(Adventure, FirstPageDependsOnTheTimeOfDay) {
  std::set<std::string> pages;
  for (const auto time : {1h, 2h, 3h, 4h}) {
    ScriptedPc pc{adventure::RunAdventure, {.startTime = time}};
    Begin(pc, "4");
    pages.insert(Page(pc));
  }
  // Different times may happen to give the same page, so not all four have to differ.
  EXPECT_GT(pages.size(), 1);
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
  // The 120 turns show 720 proposals, which leaves room for every phrase to turn up. Exact counts
  // catch a text that is never reached as well as one that comes out garbled.
  EXPECT_EQ(pages.size(), 12);
  EXPECT_EQ(phrases.size(), 71);
}

TEST(Adventure, PictureAndFigureGiveTheSamePageBackWithNewProposals) {
  ScriptedPc pc{adventure::RunAdventure};
  Begin(pc, "4");
  // Moves the arrow to row 18, so that the check in the loop can tell a kept row from a return to
  // the first one.
  pc.Type("P");
  const std::string page = Page(pc);
  for (const auto& [key, picture] : {std::pair{ExtendedKey(pc::Key::Left), true},
                                     {{'k'}, true},
                                     {{'d'}, false},
                                     {{'D'}, false}}) {
    const std::vector<std::string> proposals = Proposals(pc);
    pc.Press(key);
    EXPECT_EQ(pc.Shows(adventure::data::CoffeePicture), picture);
    // The figure is known by its third pose, which comes 30 frames after the first. The picture
    // has to be there without any wait.
    EXPECT_TRUE(picture || pc.WaitForText("Γ", 1s));
    pc.Type("\x1B");
    pc.Wait(1s);
    EXPECT_EQ(IsHalfFaded(pc), picture);
    // This is just short of the full 60, 5, 30, so the page is caught at the end of its fade,
    // before the proposals begin theirs.
    ASSERT_TRUE(pc.WaitUntil([&] { return pc.Dac(2) == Rgb{58, 5, 29}; }, 3s));
    EXPECT_EQ(pc.Dac(1), (Rgb{0, 0, 0})) << "the proposals wait for the page";
    pc.Wait(2s);
    EXPECT_THAT(pc.Row(15), HasSubstr("-Ratkaisu ehdoitelmat-"));
    EXPECT_EQ(Page(pc), page);
    EXPECT_NE(Proposals(pc), proposals);
    EXPECT_THAT(ArrowRows(pc), ElementsAre(18));
    EXPECT_EQ(pc.host.frame.font, adventure::data::GameFont);
    EXPECT_FALSE(pc.HasCursor());
  }
}

TEST(Adventure, FigureGoesThroughItsPosesAloneUntilAKey) {
  ScriptedPc pc{adventure::RunAdventure};
  Begin(pc, "4");
  pc.Type("d");
  EXPECT_EQ(pc.Dac(pc.Attribute(15, 10)), (Rgb{50, 55, 20}));
  // The poses repeat after four, α ß Γ ß, and each stays for 15 frames. The last two entries prove
  // that the round starts again.
  for (const char* pose : {"α", "ß", "Γ", "ß", "α", "ß"}) {
    // Nine line ends and 14 blanks put the pose at column 15 of row 10. With the 16 line ends
    // after it, this is the whole screen of 25 rows, so nothing else may be on it.
    EXPECT_EQ(pc.Screen(),
              std::string(9, '\n') + std::string(14, ' ') + pose + std::string(16, '\n'));
    pc.Wait(15 * pc::FramePeriod);
  }
}

TEST(Adventure, MutingFadesToAWhisperThatAClipDoesNotUndo) {
  ScriptedPc pc{adventure::RunAdventure};
  Begin(pc, "16");
  // The lower bound matters too: muted music must not be wholly silent.
  const auto whisper = testing::AllOf(testing::Gt(0.0001), testing::Lt(0.001));
  pc.Type("m");
  pc.Wait(2500ms);
  // The fade is still under way 2.5 seconds after the key, and over by 3.7 seconds.
  EXPECT_GT(Rms(pc.Listen(1200ms)), 0.005);
  EXPECT_THAT(Rms(pc.Listen(1s)), whisper);
  pc.Type("v");
  // The clip itself is loud. Once it is over, the music must be back at the whisper and not at
  // full volume.
  EXPECT_GT(Rms(pc.Listen(4s)), 0.03);
  EXPECT_THAT(Rms(pc.Listen(1s)), whisper);
  pc.Press(ExtendedKey(pc::Key::Right));
  // The music has to rise gradually, so it is still quiet just after the key.
  EXPECT_LT(Rms(pc.Listen(300ms)), 0.02);
  pc.Wait(3400ms);
  EXPECT_GT(Rms(pc.Listen(1s)), 0.04);
  EXPECT_THAT(pc.host.warnings, testing::IsEmpty());
}

TEST(Adventure, FarewellFadesTheMusicOutButDoesNotRaiseAWhisper) {
  // Half-way through the farewell, music at full volume is down to about 0.5. Muted music must
  // stay near 0, which a fade that began from full volume would not.
  for (const auto& [keys, loudness] : {std::pair{"", 0.5}, {"m", 0.0}}) {
    ScriptedPc pc{adventure::RunAdventure};
    ScriptedPc twin{adventure::RunAdventure};
    // The twin gets the same sound but is left at its opening, so its music gives the full volume
    // to compare with.
    twin.Type("16");
    Begin(pc, "16");
    pc.Type(keys);
    pc.Wait(4s);
    pc.Type("\x1B");
    pc.Wait(200ms);
    EXPECT_NEAR(pc.LoudnessBeside(twin, 50ms), loudness, 0.1);
  }
}

TEST(Adventure, EveryClipComesUpAtItsPitchAndLowersTheMusicForItsTime) {
  struct Clip {
    std::string file;
    int period;
    int frames;
    int wavelength;  // Of the tone that stands in for the voice.
  };
  const std::vector<Clip> clips{{"kehveli.ugu", 360, 127, 10},
                                {"kampaamo.ugu", 360, 271, 12},
                                {"rompotti.ugu", 360, 103, 14},
                                {"stondis.ugu", 360, 278, 16},
                                {"hurmuri.ugu", 460, 167, 18}};
  const TemporaryFolder folder;
  folder.Write("nitäme.mod", TestModule());
  for (const Clip& clip : clips) {
    pc::Bytes tone(5000);
    // One pulse every `wavelength` samples makes a tone that tells the clips apart: a period of
    // 360 and a wavelength of 10 give 3,579,546 / 360 / 10, or about 994 Hz. The 5000 samples last
    // little over half a second, so the music can be measured alone before the clip's time is up.
    for (std::size_t i = 0; i < tone.size(); i += clip.wavelength) tone[i] = 127;
    folder.Write(clip.file, tone);
  }
  ScriptedPc pc{adventure::RunAdventure, {.folder = folder.Path()}};
  Begin(pc, "16");
  const auto music = [&] { return Rms(pc.Listen(5 * pc::FramePeriod)); };
  const double full = music();

  std::set<std::string> heard;
  // The game chooses the clip, so the key is pressed until each has been heard, or 100 times at
  // most.
  for (int press = 0; press < 100 && heard.size() < clips.size(); ++press) {
    pc.Type(press % 2 == 0 ? "v" : "V");
    const Sound voice = pc.Listen(20 * pc::FramePeriod);
    const auto clip = std::find_if(clips.begin(), clips.end(), [&](const Clip& candidate) {
      return Strength(voice, 3'579'546.0 / candidate.period / candidate.wavelength) > 0.03;
    });
    ASSERT_NE(clip, clips.end());
    heard.insert(clip->file);
    // The 20 frames of listening are over, so this ends 8 frames before the clip's time does.
    // Measuring takes 5 of them, and the next wait of 4 puts the second measurement 1 frame past
    // the end.
    pc.Wait((clip->frames - 28) * pc::FramePeriod);
    EXPECT_NEAR(music() / full, 80.0 / 255, 0.03) << clip->file;
    pc.Wait(4 * pc::FramePeriod);
    EXPECT_NEAR(music() / full, 1, 0.03) << clip->file;
  }
  EXPECT_EQ(heard.size(), clips.size());
}

TEST(Adventure, ClipIsWaitedForWithoutItsFileButNotWithoutMusic) {
  const TemporaryFolder empty;
  // With sound chosen, the game waits out the clip's time though the file is not there, and the P
  // typed meanwhile is lost: the arrow stays on row 17. Without music there is no wait, so the P
  // moves it to row 18. Both runs try to read the clip, as the warnings show.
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
