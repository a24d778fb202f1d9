/*
 * Holds the small services of the run time: polling a key, random numbers and the closing error
 * report. The random numbers form a single sequence kept in Runtime, so every caller that draws
 * one moves it on for the others. The report never returns; it ends the program.
 */
#include "ilvo/runtime/runtime.h"

#include <bit>

#include "common/screen.h"

namespace ilvo {
namespace {

constexpr std::uint32_t RandomMultiplier = 0xFD'43FD;
constexpr std::uint32_t RandomIncrement = 0xC3'9EC3;
constexpr std::uint32_t RandomModulus = 1 << 24;

constexpr pc::Text ModuleName = "ilvo    ";
constexpr int ErrorExitCode = 1;

}  // namespace

std::optional<pc::Keystroke> RtReadKey(Runtime& rt) {
  return rt.pc.console.KeyPressed() ? rt.pc.bios.TakeKey() : std::nullopt;
}

double RtRandom(Runtime& rt) {
  // The product may overflow 32 bits, which does no harm: the modulus is a power of two, and the
  // low 24 bits stay right.
  rt.randomState = (RandomMultiplier * rt.randomState + RandomIncrement) % RandomModulus;
  return static_cast<double>(rt.randomState) / RandomModulus;
}

void RtSeedRandomFromClock(Runtime& rt) {
  using Hundredths = std::chrono::duration<std::int64_t, std::centi>;
  const pc::Seconds time = std::chrono::floor<Hundredths>(rt.pc.dos.TimeOfDay());
  const auto bits = std::bit_cast<std::uint64_t>(time.count());
  // Folds the upper half of the double's 64 bits into 16. One second is 0x3FF0 followed by zeros,
  // so it folds to 0x3FF0.
  const std::uint32_t folded = static_cast<std::uint16_t>(bits >> 48 ^ bits >> 32);
  // The low byte of the old state survives, so the new seed depends on the earlier draws as well
  // as on the clock.
  rt.randomState = folded << 8 | (rt.randomState & 0xFF);
}

void RtReportError(Runtime& rt, const RuntimeError& error) {
  rt.pc.host.Warn(rt.lastFileName.Utf8() + " cannot be used: " + error.message.Utf8());

  // In graphics the report would be at the mercy of the very palette that failed.
  pc::Console& console = rt.pc.console;
  console.RestoreTextMode();
  console.WriteLine();
  console.WriteLine(error.message + " in module " + ModuleName + " at address " + rt.lastFileName);
  console.WriteLine();
  console.Write("Hit any key to return to system");
  // Keys typed before the report appeared would otherwise dismiss it unread.
  common::FlushKeyboard(rt.pc);
  try {
    common::WaitForKey(rt.pc);
  } catch (const pc::SwitchedOff&) {
    // Closing the window does not turn the failure into a success.
  }
  pc::Dos::Exit(ErrorExitCode);
}

}  // namespace ilvo
