/*
 * Runs the whole prank on scripted machines and checks what a user would see and hear, from the
 * greeting to the closing tip. Keys are typed in simulated time, the screen is compared as text
 * and attributes, and a Listener names the samples that were begun. The various ways to end are
 * covered: the last command, Ctrl-Break, a closed window, a missing library or sample, and too
 * little memory. After most of them ExpectAllGivenBack looks for leftovers of the run.
 */
#include "grumblix/prank.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "grumblix/intro.h"
#include "tests/grumblix/listener.h"
#include "tests/support/scripted_pc.h"
#include "tests/support/sound.h"
#include "tests/support/temporary_folder.h"
#include "tools/voice/speech_library_writer.h"

namespace tests {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// One key ends the greeting, and the next answers the menu.
void SkipIntro(ScriptedPc& pc) {
  pc.Wait(100ms);
  // Answer 5 sets the longest idle time, 1800 s, so no call for attention disturbs the tests.
  pc.Type(" 5");
}

// The screen without its empty rows at the bottom.
std::string Written(const ScriptedPc& pc) {
  const std::string screen = pc.Screen();
  // On an empty screen the search gives npos, which plus 1 is 0, so the result is an empty string.
  return screen.substr(0, screen.find_last_not_of('\n') + 1);
}

void ExpectClosingTip(ScriptedPc& pc) {
  EXPECT_THAT(pc.Screen(), StartsWith("\n\n\n  The next time you run this program"));
  EXPECT_EQ(pc.Row(6), "  figure out where that sound is coming from !!!!!!!!");
  // Cells count from 0 and rows from 1, so this is the start of row 8, two rows below the last
  // line of the tip.
  EXPECT_EQ(pc.system.machine.vga.cursorCell, 7 * pc::TextColumns);
}

void ExpectAllGivenBack(ScriptedPc& pc) {
  // A fresh machine answers the same request. A block that the program kept would make the two
  // answers differ.
  EXPECT_EQ(pc.system.dos.Allocate(500'000), ScriptedPc{}.system.dos.Allocate(500'000));
  // DOS gives the handles 0 to 4 to the standard devices, so 5 is the first that the program's own
  // file can get. It must be closed by now.
  EXPECT_EQ(pc.system.files.Close(5), pc::DosError::InvalidHandle);
  EXPECT_EQ(pc.system.machine.timer.period, pc::Timer::LongestPeriod);
}

TEST(Grumblix, GreetsAloudOverItsIntroScreen) {
  ScriptedPc pc{grumblix::RunPrank};
  const Sound greeting = pc.Listen(1500ms);
  EXPECT_GT(Rms(greeting), 0.05);
  // The upper limit keeps the greeting from being played at full swing.
  EXPECT_LT(Peak(greeting), 0.5);
  EXPECT_THAT(pc.Row(2), HasSubstr("GRUMBLIX  Vers. 1.7"));
  EXPECT_THAT(pc.Row(23), StartsWith("  ║  Please enter a wait number (1-5) ?  "));
  // The high half of an attribute is the background, here blue. The corner cell at column 80 of
  // row 25 stays black.
  EXPECT_EQ(pc.Attribute(80, 1) >> 4, 1);
  EXPECT_EQ(pc.Attribute(3, 14), 0x1E);
  EXPECT_EQ(pc.Attribute(78, 15), 0x1F);
  EXPECT_EQ(pc.Attribute(80, 25), 0x0F);

  pc.Wait(3s);
  EXPECT_LT(Peak(pc.Listen(500ms)), 0.001);
  // The greeting has run out by itself, so this key answers the menu. An arrow key is no listed
  // choice, yet it leads on to the prompt.
  pc.Press(pc::ExtendedKey(pc::Key::Up));
  pc.Wait(100ms);
  EXPECT_EQ(Written(pc), "\n\nC>");
  EXPECT_EQ(pc.Attribute(1, 3), 0x07);
}

TEST(Grumblix, MenuEchoesTheOneKeyThatIsPressedAtItsQuestion) {
  for (const auto& [key, wait] :
       {std::pair{'1', 30s}, {'2', 60s}, {'3', 300s}, {'4', 600s}, {'5', 1800s}, {'x', 60s}}) {
    ScriptedPc pc;
    grumblix::DrawIntroScreen(pc.system.console);
    // These keys are typed before the question is asked and must not answer it. The key that
    // counts follows one second later.
    pc.Type("41");
    pc.host.Schedule(pc.Now() + pc::ToTicks(1s), pc::KeyPress{{key}});
    EXPECT_EQ(grumblix::AskIdleWait(pc.system), wait) << key;
    pc.Wait(pc::FramePeriod);
    EXPECT_THAT(pc.Row(23), HasSubstr(std::string{"(1-5) ? "} + key + ' '));
    // Five characters of frame and 35 of question come before the echoed key, which puts it in
    // column 41.
    EXPECT_EQ(pc.Attribute(41, 23), 0x0F);
  }
}

TEST(Grumblix, AnswersSeventeenCommandsAndCloses) {
  // What one command brings: the lines written under it, the names of the samples in order, and
  // the seconds of silence around them.
  struct Answer {
    std::string remarks;
    std::string samples;
    double silence = 0;
  };
  // Sixteen answers stand here. The seventeenth ends the program and is checked after the loop.
  const std::vector<Answer> answers{
      {"SORRY I'M ON VACATION TODAY", "vacation"},
      {"HEY GO FIND ANOTHER COMPUTER", "heygo"},
      {"SORRY - I HAVE MY PERIOD THIS WEEK", "PERIOD"},
      {"EXCUSE ME !!", "belch belch", 1},
      {"OOPS - TRY AGAIN", "oops TRYAGAIN"},
      {"SORRY", "SORRY"},
      {"PICK UP THE PHONE - DUMMY\nWHERE IS THAT PHONE ?", "PHONE PHONE PHONE", 3},
      {"", "destruct", 1.8},
      {"HEY WAKE UP DUMMY", "Rooster"},
      {"HELP ME I'M STUCK IN HERE", "HELPME"},
      {"PLEASE GET ME OUT OF HERE !!!!!!!", "GETME"},
      {"THANKS FOR THE HELP, HORSE BREATH", "HORSE"},
      {"THAT FELT GOOOOOOOD", "FART"},
      {"WHO IS THIS ?\nWHO WAS THAT ?", "danger"},
      {"LET ME FIND A RADIO STATION\nHOW DO YOU LIKE THIS ?", "yesterday", 1},
      {"OK - LET'S TRY ANOTHER STATION\nCAN YOU NAME THIS TUNE ?", "VENUS", 0.5},
  };
  ScriptedPc pc{grumblix::RunPrank};
  Listener listener{pc};
  SkipIntro(pc);
  EXPECT_EQ(listener.Heard(), "hi");

  for (const auto& [remarks, samples, silence] : answers) {
    // The backspace rubs out the x, so the line reads "dir" and line editing is tested along the
    // way.
    pc.Type("dix\br");
    // Dropping the silence counted so far makes the later figure start at Enter.
    listener.Silence();
    pc.Type("\r");
    ASSERT_TRUE(pc.WaitUntil([&] { return Written(pc).ends_with("\n\nC>"); })) << samples;
    // The answer without remarks also clears the screen, so the new prompt is all that is left.
    if (remarks.empty()) {
      EXPECT_EQ(Written(pc), "\n\nC>");
    } else {
      EXPECT_THAT(Written(pc), EndsWith("C>dir\n" + remarks + "\n\nC>"));
    }
    EXPECT_EQ(listener.Heard(), samples);
    EXPECT_NEAR(listener.Silence(), silence, 0.1) << samples;
    EXPECT_EQ(pc.Attribute(1, 3), 0x07) << samples;
    EXPECT_TRUE(pc.HasCursor());
  }

  // An empty line counts as a command too and brings the last answer.
  pc.Type("\r");
  EXPECT_TRUE(pc.WaitForText("C>\nHEY THERE GOOD LOOKING"));
  EXPECT_TRUE(pc.WaitForText("The next time"));
  // Asked once the tip is on the screen, when both samples are over, as Silence must not be called
  // during one.
  EXPECT_NEAR(listener.Silence(), 1.2, 0.1);
  EXPECT_EQ(pc.WaitForEnd(), 0);
  EXPECT_EQ(listener.Heard(), "wistle goodlook");
  EXPECT_THAT(pc.host.warnings, ElementsAre());
  ExpectClosingTip(pc);
  ExpectAllGivenBack(pc);
}

TEST(Grumblix, WarningFloodIsSeenToScrollBeforeItsSample) {
  ScriptedPc pc{grumblix::RunPrank};
  Listener listener{pc};
  // Enter cuts every sample short and answers every prompt.
  while (pc.Screen().find("W A R N I N G") == std::string::npos) {
    // Bounds the loop in simulated time in case the warning does not come up.
    ASSERT_LT(pc.Now(), 60s);
    pc.Type("\r");
  }
  const pc::Ticks start = pc.Now();
  ASSERT_TRUE(pc.WaitUntil([&] { return listener.Speaking(); }));
  // The time from the first sight of the warning to its sample is the scrolling itself, which has
  // to last between one and two seconds.
  EXPECT_GT(pc.Now() - start, 1s);
  EXPECT_LT(pc.Now() - start, 2s);
  // 598 * 27 is 16,146 characters, which written without a break end 66 cells into a row of 80.
  EXPECT_EQ(pc.system.machine.vga.cursorCell % pc::TextColumns, 598 * 27 % pc::TextColumns);
  EXPECT_EQ(pc.Attribute(1, 1), 0x0C);
}

TEST(Grumblix, CtrlBreakOnlyEndsASampleButAbortsAtThePrompt) {
  ScriptedPc pc{grumblix::RunPrank};
  SkipIntro(pc);
  // Enter starts the first answer. The Ctrl-Break behind it falls into the sample and just ends
  // that, while the one after "cd" comes at the prompt and aborts.
  pc.Type("\r\x03");
  pc.Type("cd\x03");
  pc.Wait(900ms);
  EXPECT_THAT(Written(pc), EndsWith("TODAY\n\nC>cdCtrl-Break hit. Program Aborted ..."));
  // The abort message was still there after 900 ms. After 200 ms more the closing tip has replaced
  // it.
  pc.Wait(200ms);
  ExpectClosingTip(pc);
  EXPECT_EQ(pc.WaitForEnd(2s), 0);
  ExpectAllGivenBack(pc);
}

TEST(Grumblix, ClosingTheWindowEndsItAtOnceEvenInASampleOrTheAbortMessage) {
  // Enter leads into a sample, Ctrl-Break at the prompt into the abort message.
  for (const char* keys : {"\r", "\x03"}) {
    ScriptedPc pc{grumblix::RunPrank};
    SkipIntro(pc);
    pc.Type(keys);
    // The code sent with the close must come back as the exit code, within 50 ms.
    pc.Send(pc::Close{143});
    EXPECT_EQ(pc.WaitForEnd(50ms), 143);
    EXPECT_EQ(pc.host.output, "");
    ExpectAllGivenBack(pc);
  }
}

TEST(Grumblix, NamesItsLibraryWhenThatIsMissingOrLacksASample) {
  const TemporaryFolder folder;
  const auto expectFailure = [](ScriptedPc& pc, const std::string& before, const char* code) {
    EXPECT_EQ(pc.WaitForEnd(), 1);
    EXPECT_THAT(Written(pc),
                EndsWith(before + "\n\nError " + code +
                         "\n\n make sure the GRUMBLIX.slb file is in this directory."));
    EXPECT_THAT(pc.host.warnings, ElementsAre(HasSubstr("GRUMBLIX.slb")));
    ExpectAllGivenBack(pc);
  };
  ScriptedPc without{grumblix::RunPrank, {.folder = folder.Path()}};
  // The text stands right below the frame of the intro screen, so a library that does not open is
  // noticed before the menu is answered.
  expectFailure(without, "╝\n", "-1");

  // This library holds the greeting and nothing else, so the start succeeds and the first command
  // fails with -3 when it asks for its sample.
  folder.Write("GRUMBLIX.SLB", tools::voice::WriteSpeechLibrary(
                                   {{"HI", tools::voice::PackStored(pc::Bytes(65'535))}}));
  ScriptedPc lacking{grumblix::RunPrank, {.folder = folder.Path()}};
  SkipIntro(lacking);
  lacking.Type("\r");
  expectFailure(lacking, "VACATION TODAY", "-3");
}

TEST(Grumblix, DoesNotStartWithOnlyOneBuffer) {
  ScriptedPc pc{grumblix::RunPrank};
  // With 500,000 bytes taken away, the program cannot get the memory it needs and must end with 1
  // and a message.
  ASSERT_TRUE(pc.system.dos.Allocate(500'000));
  EXPECT_EQ(pc.WaitForEnd(), 1);
  EXPECT_EQ(pc.host.output, "Not enough memory.\n");
}

}  // namespace
}  // namespace tests
