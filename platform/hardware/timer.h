#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/ticks.h"
#include "platform/hardware/ports.h"

namespace pc {

// Channel 0 of the 8253, which raises the timer interrupt once in each period.
// Not modelled: reading the count, and the modes that do not repeat. Channel 2 is the speaker's.
struct Timer {
  static constexpr Ticks LongestPeriod{0x1'0000};

  std::uint8_t control = TimerSquareWave;
  Ticks period = LongestPeriod;
  Ticks nextInterrupt = LongestPeriod;
  std::optional<std::uint8_t> lowByte;

  void WriteControl(std::uint8_t value) {
    control = value;
    lowByte.reset();
  }

  void WriteCount(std::uint8_t value, Ticks now) {
    if (!lowByte) {
      lowByte = value;
      return;
    }
    const int count = *lowByte | value << 8;
    lowByte.reset();
    period = count == 0 ? LongestPeriod : Ticks{count};
    nextInterrupt = now + period;
  }
};

}  // namespace pc
