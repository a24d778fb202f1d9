/*
 * Builds an instrument's register bytes from its two recipe lines. TakeOperator reads the settings
 * that modulator and carrier have in common, then ParsePatch takes the two that belong to the
 * modulator alone. Finish has to come after all of these, when nothing is left to take.
 */
#include "tools/score/fm_patch.h"

#include "tools/score/settings.h"

namespace tools::score {
namespace {

constexpr int Softest = 63;
constexpr std::uint8_t Sine = 0;

// Each byte holds two four-bit halves. With multiple 1, attack 6, decay 3, sustain 2 and hold,
// they are 21, 63 and 20 in hex.
struct Operator {
  std::uint8_t character;
  std::uint8_t attackAndDecay;
  std::uint8_t sustainAndRelease;
};

std::uint8_t Nibbles(int high, int low) { return static_cast<std::uint8_t>(high << 4 | low); }

Operator TakeOperator(Settings& settings) {
  // The flags fill the upper three bits of a nibble, and its lowest bit stays clear.
  const int flags = settings.TakeFlag("tremolo") << 3 | settings.TakeFlag("vibrato") << 2 |
                    settings.TakeFlag("hold") << 1;
  const auto nibble = [&](const std::string& name, int fallback) {
    return settings.TakeInteger(name, 15, fallback);
  };
  return {.character = Nibbles(flags, nibble("multiple", 1)),
          .attackAndDecay = Nibbles(nibble("attack", 15), nibble("decay", 0)),
          .sustainAndRelease = Nibbles(nibble("sustain", 0), nibble("release", 0))};
}

}  // namespace

Bytes ParsePatch(const Instrument& instrument) {
  Settings first{instrument.recipe.front()};
  Settings second{instrument.recipe.back()};
  // The order matters, since the first line bends the phase of the second.
  if (instrument.recipe.size() != 2 || first.Kind() != "modulator" || second.Kind() != "carrier") {
    instrument.line.Fail("an FM instrument is a modulator and then a carrier");
  }
  const Operator modulator = TakeOperator(first);
  const Operator carrier = TakeOperator(second);
  const int attenuation = first.TakeInteger("attenuation", Softest, 0);
  const int feedback = first.TakeInteger("feedback", 7, 0);
  first.Finish();
  second.Finish();
  // The two operators' bytes alternate, modulator first. Feedback sits one bit up, so 5 is stored
  // as 10, and the clear bit below it selects phase modulation on the chip.
  return {modulator.character,
          carrier.character,
          static_cast<std::uint8_t>(attenuation),
          Softest,
          modulator.attackAndDecay,
          carrier.attackAndDecay,
          modulator.sustainAndRelease,
          carrier.sustainAndRelease,
          Sine,
          Sine,
          static_cast<std::uint8_t>(feedback << 1)};
}

}  // namespace tools::score
