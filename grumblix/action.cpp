/*
 * Carries out a list of actions in order, turning each kind into console or voice calls. Nothing
 * is remembered between actions except what they leave on the console.
 */
#include "grumblix/action.h"

namespace grumblix {
namespace {

constexpr int FloodCopies = 598;
// Writing takes no time of its own, and the flood is to be seen scrolling.
constexpr std::chrono::milliseconds TimePerCopy{3};

void FloodScreen(pc::Console& console, const pc::Text& warning) {
  console.SetColour(pc::Colour::LightRed);
  // At 3 ms a copy, the 598 copies take about 1.8 seconds.
  for (int copy = 0; copy < FloodCopies; ++copy) {
    console.Write(warning);
    console.Delay(TimePerCopy);
  }
  console.SetColour(pc::Colour::LightGrey);
}

}  // namespace

void Perform(pc::Console& console, Voice& voice, std::span<const Action> actions) {
  for (const Action& action : actions) {
    switch (action.kind) {
      // The script's rows have a fixed length, and their unused places are filled with this kind.
      case Action::Kind::Nothing: break;
      // The first return makes the remark start at column 1, and the last lets the next text write
      // over it.
      case Action::Kind::Print: console.Write("\r" + action.text + "\r"); break;
      case Action::Kind::PrintLine: console.WriteLine("\r" + action.text); break;
      case Action::Kind::Say: voice.Say(action.text); break;
      case Action::Kind::Pause: console.Delay(action.time); break;
      case Action::Kind::ClearScreen: console.ClearScreen(); break;
      case Action::Kind::Flood: FloodScreen(console, action.text); break;
    }
  }
}

}  // namespace grumblix
