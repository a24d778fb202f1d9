/*
 * Runs a small menu from which a game or a page of text can be started, and says farewell on the
 * way out. Sound is set up first, because PlayGame is handed the device of the same music object.
 * After each choice the menu is drawn afresh, until Q ends the loop.
 */
#include "kiemurix/game.h"

#include "common/module_music.h"
#include "kiemurix/mock_game.h"
#include "kiemurix/texts.h"

namespace kiemurix {
namespace {

using pc::Colour;

constexpr auto MenuEntries = std::to_array<pc::Text>({"Spela", "Textiä", "Quit"});

class Game {
 public:
  explicit Game(pc::Pc& pc) : pc_{pc} {}

  void Run() {
    music_.SetupSound(SoundTexts);
    MainMenu();
    Farewell();
  }

 private:
  void MainMenu() {
    for (;;) {
      DrawMenu();
      // Any other key just draws the menu again.
      switch (console_.ReadKey()) {
        case 'S':
        case 's': PlayGame(pc_, music_.Device()); break;
        case 'T':
        case 't': ShowTextPage(); break;
        case 'Q':
        case 'q': return;
        default: break;
      }
    }
  }

  void DrawMenu() {
    console_.ClearScreen();
    int row = 10;
    for (const pc::Text& entry : MenuEntries) {
      console_.SetColour(Colour::Red);
      console_.WriteAt(30, row++, entry.First(1));
      // The initial is red because it is the key to press. The rest of the entry follows in blue,
      // and the three entries take rows 10 to 12.
      console_.SetColour(Colour::Blue);
      console_.WriteLine(pc::Text::FromCodes(entry.Codes().substr(1)));
    }
    // Keeps the blue of the entries from colouring whatever is printed next.
    console_.SetColour(Colour::LightGrey);
  }

  void ShowTextPage() {
    console_.ClearScreen();
    console_.SetColour(Colour::LightBlue);
    for (const pc::Text& row : TextPage) console_.WriteLine(row);
    console_.ReadKey();
    console_.SetColour(Colour::LightGrey);
  }

  void Farewell() {
    console_.ClearScreen();
    // Written before the fade, so the text is already on the screen while the music dies away.
    console_.WriteLine("Ilvotek ån ilåinen asia.");
    music_.FadeOut();
    pc_.kit.StopModule();
  }

  pc::Pc& pc_;
  pc::Console& console_ = pc_.console;
  common::ModuleMusic music_{pc_};
};

}  // namespace

// The temporary lives until Run has returned, and its music object with it.
void RunGame(pc::Pc& pc) { Game{pc}.Run(); }

}  // namespace kiemurix
