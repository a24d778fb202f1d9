/*
 * Sends a program one random input, lets it run for a random number of frames and goes on with the
 * next, until the program ends or the time is up. All choices come from one seeded generator, so a
 * seed gives the same inputs and pauses again.
 */
#include "tests/support/monkey.h"

#include <string_view>

namespace tests {

void Monkey::Play(ScriptedPc& pc, pc::Seconds time) {
  const pc::Seconds end = pc.Now() + time;
  while (pc.Now() < end) {
    pc.Send(NextInput());
    // Now and then a pause that is long enough for a sample or an idle time to run out.
    const int frames = random_.Below(random_.Below(100) == 0 ? 3000 : 20);
    // A wait of 0 frames still hands the program a turn, up to its next frame end.
    if (pc.WaitForEnd(frames * pc::FramePeriod)) return;
  }
}

pc::Input Monkey::NextInput() {
  const auto oneOf = [this](std::string_view keys) {
    return keys[random_.Below(static_cast<int>(keys.size()))];
  };
  switch (random_.Below(10)) {
    case 0: return pc::PointerMove{random_.Below(1000) - 200, random_.Below(400) - 100};
    case 1:
      return pc::ButtonChange{static_cast<std::uint8_t>(1 << random_.Below(3)),
                              random_.Below(4) == 0};
    case 2: return pc::KeyPress{{static_cast<char>(1 + random_.Below(255))}};
    // H, P, K and M are the second codes of the arrow keys up, down, left and right.
    case 3: return pc::KeyPress{pc::ExtendedKey(oneOf("HPKM"))};
    case 4:
    case 5:
      return pc::KeyPress{
          {oneOf("\r\r\r\r\r\r   \b\x1B"
                 "123456dkmnpstv")}};
    default: return pc::KeyRelease{};
  }
}

}  // namespace tests
