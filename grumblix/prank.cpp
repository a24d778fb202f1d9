/*
 * Runs the prank from the intro to the closing tip. Once the idle wait is chosen, each round shows
 * a false prompt and answers the typed line with the next remark, so the prank ends by itself
 * after the last one. Ctrl-Break leads to the same ending from wherever it comes.
 */
#include "grumblix/prank.h"

#include <chrono>
#include <cstdint>

#include "grumblix/fake_prompt.h"
#include "grumblix/intro.h"
#include "grumblix/script.h"
#include "grumblix/texts.h"
#include "grumblix/voice.h"

namespace grumblix {
namespace {

using namespace std::chrono_literals;

constexpr int EndTheProgram = 0;

class Prank {
 public:
  explicit Prank(pc::Pc& pc) : pc_{pc} {}

  void Run() {
    // Hooked before the intro is drawn, so that a break there also ends with the plain screen and
    // the tip.
    pc_.dos.HookCtrlBreak([this] { return OnCtrlBreak(); });
    // The cast keeps the low 16 bits, so seeds repeat after 65,536 seconds, about 18 hours.
    pc_.random.Seed(static_cast<std::uint16_t>(CalendarSeconds(pc_.dos).count()));

    DrawIntroScreen(console_);
    voice_.OpenSpeechLibrary(LibraryName);
    voice_.Say("hi");
    const std::chrono::seconds idleWait = AskIdleWait(pc_);
    ShowPlainScreen();
    // A key left over from the intro would end the first prompt's wait at once.
    EmptyKeyboard(pc_.dos);

    for (const auto& step : RemarkScript) {
      FakePrompt(pc_, voice_, idleWait);
      Perform(console_, voice_, step);
    }
    FinishPrank();
  }

 private:
  void ShowPlainScreen() {
    console_.SetBackground(pc::Colour::Black);
    console_.SetColour(pc::Colour::LightGrey);
    console_.ClearScreen();
  }

  void FinishPrank() {
    ShowPlainScreen();
    console_.Write("\n\n\n");
    for (const pc::Text& line : ClosingTip) console_.WriteLine(line);
    console_.WriteLine();
    voice_.ReleaseSpeech();
  }

  int OnCtrlBreak() {
    console_.Write("Ctrl-Break hit. Program Aborted ...\n");
    console_.Delay(1000ms);
    FinishPrank();
    return EndTheProgram;
  }

  pc::Pc& pc_;
  // Members are initialised in the order of declaration, so pc_ has to stand above the two that
  // use it.
  pc::Console& console_ = pc_.console;
  Voice voice_{pc_};
};

}  // namespace

void RunPrank(pc::Pc& pc) { Prank{pc}.Run(); }

}  // namespace grumblix
