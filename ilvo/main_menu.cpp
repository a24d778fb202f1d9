/*
 * Runs the main menu in an endless loop: reset the state, let the player choose, carry out the
 * choice and start over. The sound switch is handled inside ChooseEntry, so the loop sees just
 * play, story and quit. The program is left through ConfirmQuit, which ends it unless the answer
 * is no.
 */
#include "ilvo/main_menu.h"

#include "common/screen.h"
#include "ilvo/level_menu.h"
#include "ilvo/pictures.h"
#include "ilvo/prompts.h"
#include "ilvo/round.h"

namespace ilvo {
namespace {

using pc::Colour;

// The values index EntryTexts and set the rows: SoundEntry, 2, stands on row 10 + 2 * 2 = 14.
// EntryCount has to stay last, as it gives the number of entries.
enum Entry { PlayEntry, StoryEntry, SoundEntry, QuitEntry, EntryCount };

constexpr std::array<pc::Text, EntryCount> EntryTexts{"  PELIÄ!  ", "  STÅÅRI  ", "  METELI ",
                                                      "  LOPETA! "};

void DrawEntries(Game& game, int highlighted) {
  for (int entry = 0; entry < EntryCount; ++entry) {
    pc::Text text = EntryTexts[entry];
    // "ON " is padded to the length of "OFF", so a redraw covers the old word completely.
    if (entry == SoundEntry) text += game.round.soundOn ? pc::Text{"ON "} : pc::Text{"OFF"};
    PrintMenuEntry(game.rt, 10 + 2 * entry, 35, text, entry == highlighted);
  }
}

// Works the sound switch itself, and returns any other entry.
Entry ChooseEntry(Game& game) {
  ClearToText(game.rt);
  Print(game.rt, {Colour::LightMagenta, 3, 32, "ILVO PULDAN VALIKKO"});
  for (int highlighted = PlayEntry;;) {
    DrawEntries(game, highlighted);
    // False means that nothing was chosen yet, and the entries are drawn again with the highlight
    // where it is now.
    if (!SteerMenu(game.rt, highlighted, EntryCount)) continue;
    if (highlighted != SoundEntry) return static_cast<Entry>(highlighted);
    // The loop goes on after the switch, so the new state shows at once and the highlight stays on
    // it.
    game.round.soundOn = !game.round.soundOn;
  }
}

void ShowStory(Runtime& rt) {
  LoadPictureFiles(rt, StoryPicture);
  WaitForKey(rt);
}

// Returns only when the answer is no.
void ConfirmQuit(Runtime& rt) {
  ClearToText(rt);
  Print(rt, {Colour::Magenta, 10, 30, "OLETKO AIVAN VARMA"});
  Print(rt, {Colour::Magenta, 11, 29, "ETTÄ HALUAT LOPETTAA?"});
  Print(rt, {Colour::LightMagenta, 12, 37, "Y"});
  Print(rt, {Colour::Magenta, 12, 38, "/N"});
  RtLocate(rt, 23, 78);
  common::CursorOn(rt.pc);
  // Space and Enter count as yes, like Y, because just N and n are tested below.
  const char answer = WaitForOneOf(rt, {'N', 'n', 'Y', 'y', pc::Key::Space, pc::Key::Enter});
  if (answer == 'N' || answer == 'n') return;

  RtClearScreen(rt);
  RtSetColour(rt, Colour::LightGrey, Colour::Black);
  RtPrintText(rt, "Heissan!");
  RtEndProgram();
}

}  // namespace

void MainMenu(Game& game) {
  for (;;) {
    // The sound switch goes with the rest, so it is off whenever the menu appears.
    RtResetVariables(game.rt, game.round, game.sprites);
    // The reset also covers the sprites, so each game loads and captures them anew. Sound has to
    // be switched on in the same visit to the menu that starts the game.
    const Entry entry = ChooseEntry(game);
    if (entry == PlayEntry) {
      ChooseLevelAndLoad(game);
      PlayRounds(game);
    } else if (entry == StoryEntry) {
      ShowStory(game.rt);
    } else {
      ConfirmQuit(game.rt);
    }
  }
}

}  // namespace ilvo
