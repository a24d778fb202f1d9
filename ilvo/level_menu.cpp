/*
 * Sets up a new game: the player picks a level, the game picture is loaded, the sprites are
 * captured, and the round gets its starting values. The chosen level fixes both the speed and the
 * points for the whole game.
 */
#include "ilvo/level_menu.h"

#include "ilvo/kinds.h"
#include "ilvo/pictures.h"
#include "ilvo/prompts.h"

namespace ilvo {
namespace {

constexpr int StartLives = 5;

// Fewer frames per step mean faster falling: 7 at the easiest level, 1 at the hardest.
struct Level {
  int difficultyLevel = 0;  // Also the points for a dodge.
  pc::Text name;
  int framesPerStep = 0;
};

constexpr int LevelCount = 5;
constexpr std::array<Level, LevelCount> LevelTable{{
    {2, "  TOO EASY   ", 7},
    {3, "  EASY TOO   ", 5},
    {4, "   NORMAL    ", 3},
    {5, "    HARD     ", 2},
    {6, " REALLY HARD ", 1},
}};

const Level& ChooseLevel(Runtime& rt) {
  ClearToText(rt);
  Print(rt, {pc::Colour::LightMagenta, 3, 31, "VALITSE VAIKEUSTASO"});
  int highlighted = 0;
  do {
    // Redrawn after each key that does not choose, so that the highlight follows. The entries
    // stand on rows 8 to 16, two apart.
    for (int entry = 0; entry < LevelCount; ++entry) {
      PrintMenuEntry(rt, 8 + 2 * entry, 34, LevelTable[entry].name, entry == highlighted);
    }
  } while (!SteerMenu(rt, highlighted, LevelCount));
  return LevelTable[highlighted];
}

}  // namespace

void ChooseLevelAndLoad(Game& game) {
  Runtime& rt = game.rt;
  const Level& level = ChooseLevel(rt);
  RtClearScreen(rt);
  LoadPictureFiles(rt, GamePicture);
  CaptureSprites(game);

  RoundState& round = game.round;
  round.score = 0;
  round.lives = StartLives;
  round.difficultyLevel = level.difficultyLevel;
  round.framesPerStep = level.framesPerStep;

  WaitForKey(rt);
  // Seeding after the wait lets the moment of the key press vary the seed. It has to come before
  // the first random number, the timer below.
  RtSeedRandomFromClock(rt);
  round.extraLifeTimer = RandomWhole(rt, ExtraLife.wait);
}

}  // namespace ilvo
