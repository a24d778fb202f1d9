#include "ilvo/game.h"

#include "ilvo/runtime/screen.h"

namespace ilvo {
namespace {

constexpr pc::Ticks GameFramePeriod = pc::FramePeriod / 2;

void PrintCounter(Runtime& rt, int row, const pc::Text& label, int number) {
  RtLocate(rt, row, 1);
  RtPrintText(rt, label, LineEnd::No);
  RtPrintNumber(rt, number);
}

}  // namespace

// A double holds the product exactly, so it never rounds up to the count.
int RandomWhole(Runtime& rt, RandomRange range) {
  return static_cast<int>(range.count * RtRandom(rt)) + range.least;
}

// The deadlines are fixed on the clock: a poll does not shift them, and a pause leaves no backlog.
void WaitForNextFrame(Runtime& rt) {
  pc::Machine& machine = rt.pc.machine;
  machine.Wait(GameFramePeriod - machine.Now() % GameFramePeriod);
}

void PlayTune(Game& game, std::string_view tune) {
  RtPlayMusic(game.rt, "mb");
  if (game.round.soundOn) RtPlayMusic(game.rt, tune);
}

void DrawSprite(Game& game, Sprite sprite, Point topLeft) {
  RtDrawImage(game.rt, topLeft, game.sprites[sprite]);
}

void DrawDuck(Game& game) {
  DrawSprite(game, DuckSprite, {game.round.playerX, game.round.playerY});
}

void EraseBox(Game& game, Point topLeft, Point reach) {
  RtDrawLine(game.rt, topLeft, {topLeft.x + reach.x, topLeft.y + reach.y}, 0, LineKind::FilledBox);
}

void PrintScore(Game& game) { PrintCounter(game.rt, 1, "SC", game.round.score); }

void PrintLives(Game& game) { PrintCounter(game.rt, 2, "LIVE", game.round.lives - 1); }

}  // namespace ilvo
