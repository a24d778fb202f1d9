// Whole games, played through the keyboard. The tests look at the game's state but never touch it.
#include <gmock/gmock.h>

#include "ilvo/kinds.h"
#include "ilvo/main_menu.h"
#include "tests/ilvo/player.h"
#include "tests/support/scripted_pc.h"
#include "tests/support/sound.h"

namespace tests {
namespace {

using namespace ilvo;
using testing::EndsWith;
using testing::HasSubstr;

constexpr pc::Keystroke UpArrow = pc::ExtendedKey(pc::Key::Up);
constexpr pc::Keystroke DownArrow = pc::ExtendedKey(pc::Key::Down);

// Plays the game through its menus on a scripted PC. The game runs as the scripted program, while
// the tests send keys, let time pass and read the round's state through a const pointer.
class IlvoGame : public testing::Test {
 protected:
  // `level` counts from 0.
  void Start(int level, bool soundOn = false) {
    if (soundOn) {
      // Two steps down reach the sound switch, Enter turns it on, and two steps up return to the
      // first entry.
      for (const pc::Keystroke key : {DownArrow, DownArrow, {'\r'}, UpArrow, UpArrow}) {
        pc.Press(key);
      }
    }
    // Enter opens the level menu, `level` steps down pick the entry, Enter takes it, and Space
    // dismisses the title picture.
    pc.Type("\r");
    for (int step = 0; step < level; ++step) pc.Press(DownArrow);
    pc.Type("\r ");
  }

  const RoundState& State() const { return *state_; }

  // The pixels of the shaft, right of the score, that belong to no sprite.
  int CountTrails() const {
    pc::Bytes screen = pc.host.frame.memory;
    const auto blank = [&](Sprite sprite, int x, int y) {
      // What has moved since it was drawn is one pixel off.
      const Rectangle& size = SpriteTable[sprite];
      // Covers one extra row above and one extra column to the left: a sprite 10 wide at x = 100
      // clears columns 99 to 109. Rows outside the screen are skipped.
      for (int row = std::max(y - 1, 0); row <= std::min(y + size.bottom - size.top, 199); ++row) {
        std::fill_n(&screen[row * pc::GraphicsWidth + x - 1], size.right - size.left + 2, 0);
      }
    };
    const auto blankFalling = [&](const FallingKind& kind, const FallingObject& thing) {
      // Inactive things are not blanked, so anything they left behind counts as a trail.
      if (!thing.inactive) blank(kind.sprite, thing.x, thing.y);
    };
    blank(DuckSprite, State().playerX, State().playerY);
    blankFalling(ExtraLife.falling, State().extraLifeItem);
    blankFalling(Bonus.falling, State().bonusItem);
    for (const Obstacle name : ObstacleOrder) {
      blankFalling(ObstacleKinds[PairOf(name)].falling, State().obstacles[name]);
    }
    int count = 0;
    for (int y = 0; y < pc::GraphicsHeight; ++y) {
      for (int x = 64; x < 287; ++x) count += screen[y * pc::GraphicsWidth + x] != 0 ? 1 : 0;
    }
    return count;
  }

  ScriptedPc pc{[this](pc::Pc& system) {
    Game game{system};
    // Points into the Game of the running program, so it is valid only while that runs. Members
    // are initialised in order and `state_` comes after `pc`, so this must run after the fixture
    // is built, or the pointer would be reset to null.
    state_ = &game.round;
    MainMenu(game);
  }};

 private:
  const RoundState* state_ = nullptr;
};

TEST_F(IlvoGame, CarefulPlayerIsCarriedOutToVictoryAndLeavesNoTrails) {
  Start(0, true);
  // At each check it presses the key that Steer picks, or Space if it picks none. Space also moves
  // the game on after a hit.
  const auto playUntil = [&](const ScriptedPc::Condition& done, pc::Seconds limit) {
    return pc.WaitUntil(
        [&] {
          if (done()) return true;
          pc.Send(pc::KeyPress{Steer(State()).value_or(pc::Keystroke{pc::Key::Space})});
          pc.Send(pc::KeyRelease{});
          return false;
        },
        limit);
  };
  // The condition is never met, so this plays for a minute and stops there to count trails.
  playUntil([] { return false; }, 60s);
  EXPECT_EQ(CountTrails(), 0);
  ASSERT_TRUE(playUntil([&] { return !pc.InGraphics(); }, 10min));

  ASSERT_THAT(pc.Row(7), EndsWith("ÅNNEKSI ÅLKÅÅN!"));
  EXPECT_EQ(pc.Row(14), "") << "the score waits for room in the music queue";
  EXPECT_GT(Strength(pc.Listen(80ms), 262), 0.1);
  ASSERT_TRUE(pc.WaitForText("Knulla enter!", 3s));
  EXPECT_THAT(pc.Screen(), testing::ContainsRegex("TEHTÄVÄN.*KIITTÄ SINUA.*låppuun asti"));
  EXPECT_GT(State().score, 100);
  EXPECT_THAT(pc.Row(14), EndsWith("YÅUR SCÅRE: " + std::to_string(State().score)));

  // Space does not leave this screen, so the tune must still be heard; Enter does, and the menu
  // shows the sound switched off again.
  pc.Type(" ");
  EXPECT_GT(Rms(pc.Listen(1s)), 0.03);
  pc.Type("\r");
  EXPECT_THAT(pc.Row(14), EndsWith("METELI OFF"));
  EXPECT_LT(Peak(pc.Listen(1s)), 0.001);
}

TEST_F(IlvoGame, IdlePlayerLosesEveryLifeAndSeesTheWipeAndTheScore) {
  Start(4);
  pc.host.recording = true;
  while (State().lives > 0) {
    const int lives = State().lives;
    ASSERT_TRUE(pc.WaitUntil([&] { return State().lives != lives; }));
    // The screen is expected to wait for a key only after a loss that leaves some lives.
    if (State().lives > lives || State().lives == 0) continue;
    const pc::Bytes hit = pc.host.frame.memory;
    pc.Type("x\x1B");
    pc.Press(UpArrow);
    EXPECT_TRUE(pc.host.frame.memory == hit) << "only Space and Enter go on";
    pc.Type(lives % 2 == 0 ? " " : "\r");
  }
  pc.Wait(1s);
  // One second in, the wipe has reached two of these points but not (160, 55); the text follows
  // between 2 and 2.2 seconds.
  EXPECT_EQ(pc.Pixel(160, 40), 230);
  EXPECT_EQ(pc.Pixel(260, 100), 230);
  EXPECT_NE(pc.Pixel(160, 55), 230);
  EXPECT_FALSE(pc.WaitForText("GAME ÅVER", 1s));
  ASSERT_TRUE(pc.WaitForText("GAME ÅVER", 200ms));
  EXPECT_EQ(Peak(pc.host.sound), 0);

  pc.Type(" ");
  EXPECT_EQ(pc.host.frame.layout.columns, 40);
  EXPECT_THAT(pc.Screen(),
              testing::ContainsRegex("GAME ÅVER.*SLUT NU!.*KUÅLIT.*GAME ÅVER.*enter!"));
  EXPECT_EQ(pc.Attribute(17, 5), 12);
  const int score = State().score;
  // A number that is not negative keeps a blank where the minus sign would stand.
  EXPECT_THAT(pc.Row(12), EndsWith((score < 0 ? "SCÅRE:" : "SCÅRE: ") + std::to_string(score)));
  pc.Type("\r");
  EXPECT_THAT(pc.Row(3), HasSubstr("ILVO PULDAN VALIKKO"));
}

TEST_F(IlvoGame, EachLevelStartsAfreshAndFallsAtItsShareOf140FramesASecond) {
  int level = 0;
  for (const int framesPerStep : {7, 5, 3, 2, 1}) {
    Start(level);
    EXPECT_EQ(State().difficultyLevel, 2 + level++);
    EXPECT_EQ(State().lives, 5);
    EXPECT_EQ(State().score, 0);
    EXPECT_TRUE(State().extraLifeItem.inactive);
    const int before = State().obstacles[A1].y;
    pc.Wait(15 * pc::FramePeriod);
    // 15 screen frames are 30 of the game's 140 a second, so a step every 7 frames moves about 4.3
    // rows and a step every frame moves 30.
    EXPECT_NEAR(State().obstacles[A1].y - before, 30.0 / framesPerStep, 0.99);
    pc.Type("\x1B\r");
  }
}

// At this level an object falls 140 rows a second, so catching up on 3 seconds would move it 420
// rows instead of 4. The player's unchanged row shows that Up only ended the pause.
TEST_F(IlvoGame, PauseSwallowsTheKeyThatEndsItAndCausesNoCatchingUp) {
  Start(4);
  for (const char* const key : {"P", "p"}) {
    pc.Type(key);
    const int y = State().obstacles[A1].y;
    pc.Wait(3s);
    EXPECT_EQ(State().obstacles[A1].y, y);
    pc.Press(UpArrow);
    EXPECT_NEAR(State().obstacles[A1].y, y + 4, 1);
    EXPECT_EQ(State().playerY, 110);
  }
}

TEST_F(IlvoGame, EscapeAsksOverTheRoundUntilSpaceOrEnter) {
  Start(0);
  // Counts pixels of colour 15 in columns 104 to 207 of row 180, which the prompt crosses.
  const auto promptDots = [&] {
    const auto row = pc.host.frame.memory.begin() + 180 * pc::GraphicsWidth;
    return std::count(row + 104, row + 208, 15);
  };
  EXPECT_EQ(promptDots(), 0);
  pc.Type("\x1B\x1Bx");
  EXPECT_GT(promptDots(), 20);
  pc.Type(" ");
  EXPECT_THAT(pc.Row(10), HasSubstr("PELIÄ!"));
}

TEST_F(IlvoGame, CtrlBreakEndsARoundAndGivesTheTimerBack) {
  const pc::Machine& machine = pc.system.machine;
  // Taken before the round starts, to compare with what is there after the break.
  const pc::FarAddress biosHandler = machine.vectors.Get(pc::Interrupt::Timer);
  Start(0);
  pc.Type("\x03");
  EXPECT_EQ(pc.WaitForEnd(0s), pc::Console::BreakExitCode);
  EXPECT_EQ(machine.vectors.Get(pc::Interrupt::Timer), biosHandler);
  EXPECT_EQ(machine.timer.period, pc::Timer::LongestPeriod);
}

}  // namespace
}  // namespace tests
