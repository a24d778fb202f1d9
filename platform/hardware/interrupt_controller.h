#pragma once

#include <bit>
#include <cstdint>
#include <optional>

#include "platform/hardware/vectors.h"

namespace pc {

// The first 8259: a line is one bit, and the lowest has the highest priority.
// Not modelled: its initialisation, and every command but the non-specific end of interrupt.
struct InterruptController {
  std::uint8_t mask = 0xB8;
  std::uint8_t requested = 0;
  std::uint8_t inService = 0;

  // The interrupt to take now, if any. It stays in service until its handler ends it.
  std::optional<Interrupt> Acknowledge() {
    const int line = std::countr_zero(static_cast<std::uint8_t>(requested & ~mask));
    if (line >= std::countr_zero(inService)) return std::nullopt;
    const auto bit = static_cast<std::uint8_t>(1 << line);
    requested ^= bit;
    inService |= bit;
    return static_cast<Interrupt>(static_cast<int>(Interrupt::Timer) + line);
  }

  void EndInterrupt() { inService &= static_cast<std::uint8_t>(inService - 1); }
};

}  // namespace pc
