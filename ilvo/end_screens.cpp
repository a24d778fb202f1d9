#include "ilvo/end_screens.h"

#include "common/screen.h"
#include "ilvo/prompts.h"

namespace ilvo {
namespace {

using pc::Colour;

constexpr std::uint8_t WipeColour = 230;
constexpr int WipePasses = 298;
constexpr int PassesPerRow = 3;
constexpr int PassesPerColumn = 2;

constexpr Caption NarrowPrompt{Colour::White, 23, 14, "Knulla enter!"};

constexpr auto VictoryTunes = std::to_array<std::string_view>({
    "o2c16p32c16p32c16p08e16p08c16p04",
    "o2e08p16e16p32d16p32c16p32o1b08p16o2d16p32",
    "o1b16p32b16p08o2d16p08o1b16p04",
    "o2d08p16d16p32c16p32o1b16p32o2c06",
});

// Lines close in from all four edges. At a pass to a frame, that takes about two seconds.
void Wipe(Runtime& rt) {
  constexpr int Width = pc::GraphicsWidth;
  constexpr int Height = pc::GraphicsHeight;
  for (int pass = 0; pass < WipePasses; ++pass) {
    const int top = pass / PassesPerRow;
    const int left = pass / PassesPerColumn;
    for (const int y : {top, Height - top}) {
      RtDrawLine(rt, {0, y}, {Width, y}, WipeColour, LineKind::Line);
    }
    for (const int x : {left, Width - left}) {
      RtDrawLine(rt, {x, 0}, {x, Height}, WipeColour, LineKind::Line);
    }
    WaitForNextFrame(rt);
  }
}

// An Enter that was meant for the round, typed or still held, must not dismiss the score unseen.
void ForgetEarlierKeys(Runtime& rt) {
  common::FlushKeyboard(rt.pc);
  rt.pc.machine.keyboard.StopRepeating();
}

}  // namespace

void GameOverScreen(Game& game) {
  Runtime& rt = game.rt;
  Wipe(rt);
  ForgetEarlierKeys(rt);
  ClearToText(rt, pc::VideoMode::Text40);
  Print(rt, {Colour::LightRed, 5, 17, "GAME ÅVER"});
  Print(rt, {Colour::LightBlue, 7, 14, "DET ÄR SLUT NU!"});
  Print(rt, {Colour::LightBlue, 8, 12, "BANG! JUURI KUÅLIT."});
  Print(rt, {Colour::LightRed, 10, 17, "GAME ÅVER"});
  Print(rt, {Colour::LightBlue, 12, 14, "YÅUR SCÅRE:"});
  RtPrintNumber(rt, game.round.score);
  Print(rt, NarrowPrompt);
  WaitForOneOf(rt, {pc::Key::Enter});
}

// The last two tunes overflow the music queue, so the lines after them come up as it plays.
void VictoryScreen(Game& game) {
  Runtime& rt = game.rt;
  ForgetEarlierKeys(rt);
  ClearToText(rt);
  PlayTune(game, VictoryTunes[0]);
  Print(rt, {Colour::LightRed, 7, 30, "    ÅNNEKSI ÅLKÅÅN!"});
  Print(rt, {Colour::LightRed, 9, 20, "ÅLET JUURI SUÅRITTANUT VAATIVAN(!) TEHTÄVÄN."});
  PlayTune(game, VictoryTunes[1]);
  Print(rt, {Colour::Magenta, 11, 30, " ILVOTEK KIITTÄ SINUA."});
  Print(rt, {Colour::Magenta, 12, 14, "(vain harvinaisen hölmöt jaksavat pelata låppuun asti)"});
  PlayTune(game, VictoryTunes[2]);
  Print(rt, {Colour::LightMagenta, 14, 30, "   YÅUR SCÅRE:"});
  RtPrintNumber(rt, game.round.score);
  PlayTune(game, VictoryTunes[3]);
  Print(rt, {Colour::White, 23, 30, "    Knulla enter!"});
  WaitForOneOf(rt, {pc::Key::Enter});
}

void AbortPrompt(Runtime& rt) {
  Print(rt, NarrowPrompt);
  WaitForOneOf(rt, {pc::Key::Enter, pc::Key::Space});
}

}  // namespace ilvo
