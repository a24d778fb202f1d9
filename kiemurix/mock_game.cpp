/*
 * Draws a fixed screen, plays a random number of timed rounds and ends with beeps and the final
 * score. The score is passed into each round and returned from it, so none of it outlives
 * PlayGame. Chance alone decides it: the sound device only changes how long the rounds last.
 */
#include "kiemurix/mock_game.h"

namespace kiemurix {
namespace {

using namespace std::chrono_literals;
using pc::Colour;

void WriteScore(pc::Console& console, int score) {
  console.WriteAt(35, 3, "scåre: " + pc::Text::FromNumber(score));
}

// Returns the new score.
int PlayRound(pc::Pc& pc, bool slow, int score) {
  pc::Console& console = pc.console;
  const bool hit = pc.random.Below(10) == 1;
  for (int step = 1; step <= 8; ++step) {
    // The delays run on a miss too, so a silent round keeps the pace of a hit, whose tone climbs
    // from 120 to 960.
    if (hit) console.Tone(120 * step);
    console.Delay(slow ? 8ms : 4ms);
    console.SpeakerOff();
    console.Delay(1ms);
  }
  if (hit) score += 2 + pc.random.Below(5);
  WriteScore(console, score);
  if (slow) console.Delay(30ms);
  return score;
}

void DeathBeeps(pc::Pc& pc) {
  for (int beep = 0; beep < 8; ++beep) {
    pc.console.Tone(100 * pc.random.Below(8));
    pc.console.Delay(10ms);
    pc.console.SpeakerOff();
    pc.console.Delay(1ms);
  }
}

}  // namespace

void PlayGame(pc::Pc& pc, pc::SoundDevice device) {
  pc::Console& console = pc.console;
  pc.SeedRandomFromClock();
  const int roundLimit = 100 + pc.random.Below(50);
  int score = 0;

  console.ClearScreen();
  console.SetColour(Colour::LightRed);
  WriteScore(console, score);
  console.SetColour(Colour::Blue);
  console.WriteAt(1, 1, "KIEMURIX");
  console.WriteAt(72, 25, "ILVOTEK");
  console.SetColour(Colour::LightRed);
  console.WriteAt(24, 23, "PRESS ANY KEY TO MOVE THE WORM");

  // A slow round waits 8 × (8 + 1) + 30 = 102 ms, a fast one 8 × (4 + 1) = 40 ms.
  const bool slow = device == pc::SoundDevice::Speaker || device == pc::SoundDevice::None;
  // The bound is inclusive: a limit of 100 gives 101 rounds.
  for (int round = 0; round <= roundLimit; ++round) score = PlayRound(pc, slow, score);
  DeathBeeps(pc);

  console.ClearScreen();
  console.WriteLine("Kuålit, sait " + pc::Text::FromNumber(score) + " pistettä!");
  console.Delay(1200ms);
  console.SetColour(Colour::LightGrey);
}

}  // namespace kiemurix
