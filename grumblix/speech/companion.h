// The resident companion is an outside program. The library only asks whether it is there.
#pragma once

#include <cstdint>

#include "platform/hardware/machine.h"

namespace grumblix::ResidentCompanion {

inline constexpr pc::Interrupt Interrupt{0x66};
inline constexpr std::uint16_t Marker = 0x4C5A;  // The word in front of its handler.
inline constexpr std::uint16_t Query = 0x3F5A;   // In both AX and BX, as is the answer.
inline constexpr std::uint16_t Answer = 0x215A;

inline bool IsPresent(pc::Machine& machine) {
  const pc::FarAddress handler = machine.vectors.Get(Interrupt);
  if (handler == pc::FarAddress{} || machine.memory.ReadWord(handler + -2) != Marker) return false;
  const pc::Registers reply = machine.vectors.Raise(Interrupt, {.ax = Query, .bx = Query});
  return reply.ax == Answer && reply.bx == Answer;
}

}  // namespace grumblix::ResidentCompanion
