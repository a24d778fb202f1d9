// The rules, a frame at a time.
#include "ilvo/round.h"

#include <gmock/gmock.h>

#include "ilvo/collisions.h"
#include "ilvo/end_screens.h"
#include "ilvo/pictures.h"
#include "ilvo/prompts.h"
#include "ilvo/runtime/screen.h"
#include "tests/support/scripted_pc.h"
#include "tests/support/sound.h"

namespace tests {
namespace {

using namespace ilvo;
using testing::Each;
using testing::ElementsAre;

// A round at the normal level, with everything parked out of the duck's way.
class IlvoRound : public testing::Test {
 protected:
  IlvoRound() {
    LoadPictureFiles(game.rt, GamePicture);
    CaptureSprites(game);
    Restart();
  }

  // The parking has to follow StartRound, which draws its own places and sets some obstacles
  // falling. At x 259 nothing reaches the duck at 140, whose widest touch window ends at 180.
  void Restart() {
    round = {.lives = 5, .difficultyLevel = 4, .framesPerStep = 3, .extraLifeTimer = 9000};
    StartRound(game);
    for (FallingObject& obstacle : round.obstacles) obstacle = {.x = 259, .inactive = true};
    round.extraLifeItem.x = round.bonusItem.x = 259;
    round.releaseHeight = {183, 183, 183};
  }

  Outcome Run(int frames = 1) {
    Outcome outcome = Outcome::GoOn;
    while (frames-- > 0 && outcome == Outcome::GoOn) outcome = RunFrame(game);
    return outcome;
  }

  // Into the keyboard buffer, while no frame runs.
  void Press(char scanCode) { pc.Press(pc::ExtendedKey(scanCode)); }

  pc::Bytes Pixels(const Rectangle& area) { return RtCaptureImage(game.rt, area).pixels; }

  bool Shows(Sprite sprite, Point topLeft) {
    const auto [left, top, right, bottom] = SpriteTable[sprite];
    return Pixels({topLeft.x, topLeft.y, topLeft.x + right - left, topLeft.y + bottom - top}) ==
           game.sprites[sprite].pixels;
  }

  // Prints the wanted text on row 25 and compares it with the row in question, pixel by pixel.
  // This overwrites the bottom row of the picture. The count of colour 15 keeps two blank rows
  // from passing as equal.
  bool Shows(int row, const pc::Text& text) {
    const Rectangle area{0, 8 * row - 8, 8 * text.Length() - 1, 8 * row - 1};
    RtLocate(game.rt, 25, 1);
    RtPrintText(game.rt, text);
    const pc::Bytes wanted = Pixels({0, 192, area.right, 199});
    return Pixels(area) == wanted && std::count(wanted.begin(), wanted.end(), 15) > 0;
  }

  ScriptedPc pc;
  Game game{pc.system};
  RoundState& round = game.round;
};

// From a fixed random state the draws are repeatable, so a change in their order shows as
// different numbers. The list is bonusTimer, six obstacles, two items and three release heights.
// The stepCount and scored of B1, the glide counter and extraLifeTimer survive StartRound.
TEST_F(IlvoRound, StartDrawsItsNumbersInOrderAndLetsTheRestRunOn) {
  round.glideCounter[Left] = 9;
  round.obstacles[B1] = {.stepCount = 2, .scored = true};
  round.score = -20;
  game.rt.randomState = 0;
  StartRound(game);

  std::vector<int> drawn{round.bonusTimer};
  for (const FallingObject& obstacle : round.obstacles) drawn.push_back(obstacle.x);
  drawn.insert(drawn.end(), {round.extraLifeItem.x, round.bonusItem.x});
  drawn.insert(drawn.end(), round.releaseHeight.begin(), round.releaseHeight.end());
  EXPECT_THAT(drawn, ElementsAre(834, 131, 81, 201, 69, 167, 205, 183, 109, 178, 124, 154));
  EXPECT_THAT(round.obstacles[B1], testing::FieldsAre(testing::_, 70, false, 2, true));
  std::vector<int> fallingAt;
  for (const FallingObject& obstacle : round.obstacles) {
    if (!obstacle.inactive) fallingAt.push_back(obstacle.y);
  }
  EXPECT_THAT(fallingAt, ElementsAre(0, 70, 50));
  EXPECT_EQ(round.glideCounter[Left], 9);
  EXPECT_EQ(round.extraLifeTimer, 9000);
  // A number prints with a place for its sign, hence "SC-20" but "SC 8", and LIVE shows one less
  // than round.lives.
  EXPECT_TRUE(Shows(1, "SC-20 "));
  EXPECT_TRUE(Shows(2, "LIVE 4 "));
}

TEST_F(IlvoRound, ColumnsTheDuckAndEveryFallingThingAreDrawn) {
  EXPECT_THAT(Pixels({60, 16, 286, 199}), Each(0)) << "the title picture is gone";
  EXPECT_TRUE(Shows(LeftColumnBottom, {53, 138}));
  EXPECT_TRUE(Shows(RightColumnBottom, {287, 124}));
  EXPECT_THAT(Pixels({53, 23, 58, 137}), testing::Contains(testing::Ne(0)));

  const std::pair<FallingObject*, Sprite> things[]{
      {&round.obstacles[A1], ObstacleSpriteA}, {&round.obstacles[A2], ObstacleSpriteA},
      {&round.obstacles[B1], ObstacleSpriteB}, {&round.obstacles[B2], ObstacleSpriteB},
      {&round.obstacles[C1], ObstacleSpriteC}, {&round.obstacles[C2], ObstacleSpriteC},
      {&round.extraLifeItem, ExtraLifeSprite}, {&round.bonusItem, BonusSprite},
  };
  int x = 60;
  // The eight things stand at x 80 to 220. Thirty frames at 3 a step bring them from 20 to 30,
  // still above the highest touch window, which starts at 94, so no hit ends the run.
  for (const auto& [thing, sprite] : things) *thing = {.x = x += 20, .y = 20};
  Run(3 * 10 + 1);
  for (const auto& [thing, sprite] : things) EXPECT_TRUE(Shows(sprite, {thing->x, 30})) << thing->x;
  EXPECT_TRUE(Shows(DuckSprite, {140, 110}));
}

TEST_F(IlvoRound, GlideMovesSixPixelsAtWideningIntervals) {
  Press(pc::Key::Right);
  std::vector<int> moves;
  for (int frame = 0; frame < 40; ++frame) {
    const int x = round.playerX;
    Run();
    if (round.playerX == x + 1) moves.push_back(frame);
  }
  EXPECT_THAT(moves, ElementsAre(0, 3, 7, 12, 18, 23));
}

TEST_F(IlvoRound, GlideCancelsItsOppositeButNotTheOtherAxis) {
  // Right gains its first pixel at once and is cancelled by Left before its second, so x ends at
  // 135. Up runs its full six pixels meanwhile.
  for (const char key : {pc::Key::Right, pc::Key::Up, pc::Key::Left}) Press(key);
  Run(40);
  EXPECT_EQ(round.playerX, 140 + 1 - 6);
  EXPECT_EQ(round.playerY, 110 - 6);
  for (const char key : {pc::Key::Up, pc::Key::Down}) Press(key);
  Run(40);
  EXPECT_EQ(round.playerY, 104 - 1 + 6);
}

TEST_F(IlvoRound, DuckBouncesOffTheSidesInAFrameOfItsOwnAndStopsAtTheEnds) {
  for (const auto& [from, to] : {std::pair{246, 245}, {59, 60}}) {
    round.playerX = from;
    // The obstacle already touches the duck. That the first frame returns GoOn and leaves
    // stepCount at 0 shows that a sideways bounce uses up the frame before obstacles move or
    // touches count.
    round.obstacles[A1] = {.x = from + 1, .y = 120};
    EXPECT_EQ(Run(), Outcome::GoOn);
    EXPECT_EQ(round.playerX, to);
    EXPECT_EQ(round.obstacles[A1].stepCount, 0);
    EXPECT_EQ(Run(), Outcome::Hit);
  }
  for (const auto& [from, to] : {std::pair{138, 137}, {2, 3}}) {
    Restart();
    round.playerY = from;
    Run();
    EXPECT_EQ(round.playerY, to);
  }
}

TEST_F(IlvoRound, ObstacleStartsItsPartnerAndIsErasedAndParkedPastItsLimit) {
  for (const auto& [first, second, limit] :
       {std::tuple{A1, A2, 185}, {B2, B1, 185}, {C1, C2, 182}}) {
    SCOPED_TRACE(first);
    Restart();
    round.obstacles[first] = {.x = 200, .y = 100, .scored = true};
    round.releaseHeight[PairOf(first)] = 100;
    // Three frames take the obstacle to 101, past its release height, but the partner starts only
    // in the next frame. A partner later in the order is still stepped in that frame; B1, which
    // comes before B2, has to wait for the following one.
    Run(3);
    EXPECT_TRUE(round.obstacles[second].inactive);
    Run();
    EXPECT_FALSE(round.obstacles[second].inactive);
    EXPECT_EQ(round.obstacles[second].stepCount, first < second ? 1 : 0);

    // For a limit of 185 this adds 254 frames to the 4 already run: 258 frames are 86 steps, from
    // 100 to 186.
    Run(3 * (limit - 100) - 1);
    EXPECT_EQ(round.obstacles[first].y, limit + 1);
    // The partner is parked again, so the frame that ends the fall must also start it. At x 60 it
    // stays out of the area checked for erasure.
    round.obstacles[second] = {.x = 60, .inactive = true};
    Run();
    EXPECT_FALSE(round.obstacles[second].inactive);
    EXPECT_THAT(round.obstacles[first], testing::FieldsAre(testing::Ne(200), 0, true, 0, false));
    EXPECT_THAT(Pixels({190, 90, 250, 199}), Each(0));
  }
}

TEST_F(IlvoRound, ColumnsRollExceptInTheFrameInWhichTheBonusLands) {
  const pc::Bytes left = Pixels({53, 23, 59, 198});
  const pc::Bytes rightFoot = Pixels({287, 199, 293, 199});
  // A bonus at 182 is parked in its next frame, and that frame does not count for the columns.
  // Their step of 3 frames is therefore complete in the fourth, when the left one moves down a
  // pixel and the right one's foot reappears at y 9.
  round.bonusItem = {.x = 200, .y = 182};
  Run(3);
  EXPECT_TRUE(round.bonusItem.inactive);
  EXPECT_EQ(Pixels({53, 23, 59, 198}), left);
  Run();
  EXPECT_EQ(Pixels({53, 24, 59, 199}), left);
  EXPECT_EQ(Pixels({287, 9, 293, 9}), rightFoot);
}

TEST_F(IlvoRound, ItemTimerRunsOnlyWhileTheItemWaits) {
  // The timer reads 10 after one frame. The next brings it to 9 and releases the item, and there
  // it stays until the fall is over and a new wait is set.
  round.extraLifeTimer = 11;
  Run();
  EXPECT_TRUE(round.extraLifeItem.inactive);
  Run(3 * 178);
  EXPECT_EQ(round.extraLifeItem.y, 178);
  EXPECT_EQ(round.extraLifeTimer, 9);
  Run();
  EXPECT_TRUE(round.extraLifeItem.inactive);
  EXPECT_GE(round.extraLifeTimer, 4000);
}

TEST_F(IlvoRound, BonusFallsAfterItsWaitAndComesAgain) {
  for (int fall = 0; fall < 2; ++fall) {
    ASSERT_THAT(round.bonusTimer, testing::AllOf(testing::Ge(300), testing::Lt(1000)));
    round.bonusItem.x = 259;
    Run(round.bonusTimer - 10);
    EXPECT_TRUE(round.bonusItem.inactive);
    Run(3 * 182);
    EXPECT_EQ(round.bonusItem.y, 182);
    Run();
  }
}

TEST_F(IlvoRound, TouchWindowsAreExactAndHoldForParkedThings) {
  const std::pair<FallingObject*, Rectangle> windows[]{
      {&round.obstacles[A2], {127, 107, 179, 154}}, {&round.obstacles[B1], {133, 107, 180, 154}},
      {&round.obstacles[C2], {125, 104, 180, 154}}, {&round.extraLifeItem, {124, 94, 180, 154}},
      {&round.bonusItem, {124, 98, 180, 154}},
  };
  for (const auto& [thing, window] : windows) {
    for (const int x : {window.left - 1, window.left, window.right, window.right + 1}) {
      for (const int y : {window.top - 1, window.top, window.bottom, window.bottom + 1}) {
        Restart();
        *thing = {.x = x, .y = y, .inactive = true};
        // An obstacle reports Hit, while an item that is taken goes back to y 0. None of the
        // heights tried is 0, so that value can only come from a touch.
        const bool touched = CheckCollisions(game) == Outcome::Hit || thing->y == 0;
        EXPECT_EQ(touched,
                  x >= window.left && x <= window.right && y >= window.top && y <= window.bottom)
            << x << ", " << y;
      }
    }
  }
}

TEST_F(IlvoRound, DodgeScoresOnceAFallButCountsEveryFrame) {
  round.obstacles[A1] = {.x = 200, .y = 130};
  round.obstacles[B1] = {.x = 100, .y = 130};
  // Both pass the duck in the same frames. They pay 8 together, and the dodge count grows by 3,
  // the number of frames a thing spends at one height.
  Run(60);
  EXPECT_TRUE(Shows(1, "SC 8 "));
  EXPECT_EQ(round.dodgeCount, 3);
}

TEST_F(IlvoRound, ItemsPayAndChirpButLeaveTheDuckWhole) {
  round.soundOn = true;
  round.extraLifeItem = round.bonusItem = {.x = 150, .y = 120};
  Run();
  EXPECT_TRUE(Shows(1, "SC 16 "));
  EXPECT_TRUE(Shows(2, "LIVE 5 "));
  EXPECT_EQ(Pixels({140, 110, 180, 157}), game.sprites[DuckSprite].pixels);
  EXPECT_GT(Rms(pc.Listen(180ms)), 0.1);
}

TEST_F(IlvoRound, HitAndEachItemHaveATuneOfTheirOwn) {
  for (const auto& [thing, first, second] : {std::tuple{&round.obstacles[A1], 349, 294},
                                             {&round.extraLifeItem, 523, 587},
                                             {&round.bonusItem, 587, 523}}) {
    Restart();
    round.soundOn = true;
    round.lives = 1;
    *thing = {.x = 150, .y = 120};
    if (Run() == Outcome::Hit) OnHit(game);
    for (const int hertz : {first, second}) {
      EXPECT_GT(Strength(pc.Listen(2 * pc::FramePeriod), hertz), 0.07) << hertz;
    }
    pc.Wait(200ms);
  }
}

TEST_F(IlvoRound, HitComesBeforeAnItemAndCostsALifeAndTwentyPoints) {
  round.lives = 1;
  // With the extra life at the same spot, lives 0 and a score of -20 show that it was not taken in
  // the frame of the hit.
  round.obstacles[C1] = round.extraLifeItem = {.x = 150, .y = 120};
  ASSERT_EQ(Run(), Outcome::Hit);
  OnHit(game);
  EXPECT_EQ(round.lives, 0);
  EXPECT_EQ(round.score, -20);
  EXPECT_EQ(Pixels({115, 113, 201, 149}), game.sprites[HitSprite].pixels);
  EXPECT_THAT(Pixels({115, 150, 201, 199}), Each(0));
}

TEST_F(IlvoRound, CarryOutStillsTheShaftAndLiftsTheDuckToVictory) {
  round.dodgeCount = 140;
  Run(20);
  EXPECT_EQ(round.playerY, 110);

  round.dodgeCount = 141;
  round.obstacles[B1] = {.x = 200, .y = 50};
  round.extraLifeItem.x = 140;
  // After 7 frames the duck rises 3 pixels in every 8, so 33 such lifts take it from 110 to 11.
  // The extra life's window begins 16 pixels above the duck and would by then take in y 0.
  EXPECT_EQ(Run(7 + 8 * 33), Outcome::GoOn);
  EXPECT_EQ(round.playerY, 110 - 3 * 33);
  EXPECT_EQ(round.obstacles[B1].y, 50);
  EXPECT_EQ(Run(5), Outcome::Victory);
  EXPECT_EQ(round.lives, 5) << "the waiting extra life is out of reach";
}

TEST(IlvoEndScreens, VictoryPlaysItsFourTunesToTheEnd) {
  ScriptedPc pc{[](pc::Pc& system) {
    Game game{system};
    game.round.soundOn = true;
    VictoryScreen(game);
  }};
  // The first note of each tune, and the last of all.
  for (const auto& [time, hertz] :
       {std::pair{0ms, 262}, {1750ms, 330}, {3250ms, 247}, {4812ms, 294}, {5750ms, 262}}) {
    // Times are counted from the start, so the 80 ms of each Listen do not add up to a drift.
    pc.Wait(time - pc::Seconds{pc.Now()});
    EXPECT_GT(Strength(pc.Listen(80ms), hertz), 0.1) << time.count();
  }
}

TEST(IlvoEndScreens, EnterThatWasTypedOrHeldBeforehandDoesNotDismissTheScore) {
  for (const auto endScreen : {GameOverScreen, VictoryScreen}) {
    ScriptedPc pc{[&](pc::Pc& system) {
      Game game{system};
      // The pause lets Enter arrive before the end screen begins. No release is sent, so the key
      // stays down as well.
      system.console.Delay(100ms);
      endScreen(game);
      ClearToText(game.rt);
    }};
    pc.Send(pc::KeyPress{{pc::Key::Enter}});
    pc.Wait(5s);
    EXPECT_THAT(pc.Screen(), testing::HasSubstr("YÅUR SCÅRE: 0"));
    pc.Type("\r");
    EXPECT_EQ(pc.WaitForEnd(), 0);
  }
}

}  // namespace
}  // namespace tests
