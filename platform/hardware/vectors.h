// The interrupt vectors. The table lies in memory, as on any PC, but there is no processor:
// a vector points at a routine of C++ that has been given an address.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/hardware/memory.h"

namespace pc {

enum class Interrupt : std::uint8_t {
  Timer = 0x08,
  Keyboard = 0x09,
  KeyboardService = 0x16,
  BreakKey = 0x1B,
  CtrlBreak = 0x23,
  CriticalError = 0x24,
};

// The registers that some handler takes or gives.
struct Registers {
  std::uint16_t ax = 0;
  std::uint16_t bx = 0;
  std::uint16_t di = 0;
  bool zero = false;
};

class Vectors {
 public:
  using Routine = std::function<void(Registers&)>;

  explicit Vectors(Memory& memory) : memory_{memory} {}

  static constexpr FarAddress TableEntry(Interrupt interrupt) {
    return {0, static_cast<std::uint16_t>(4 * static_cast<int>(interrupt))};
  }

  FarAddress Get(Interrupt interrupt) const { return memory_.ReadPointer(TableEntry(interrupt)); }
  void Set(Interrupt interrupt, FarAddress handler) {
    memory_.WritePointer(TableEntry(interrupt), handler);
  }

  // An address at which no handler lives returns at once.
  Registers Call(FarAddress handler, Registers registers = {});
  Registers Raise(Interrupt interrupt, Registers registers = {}) {
    return Call(Get(interrupt), registers);
  }

 private:
  friend class Handler;

  Memory& memory_;
  std::deque<Routine> routines_;
};

// Gives a routine an address for as long as it lives. The two bytes in front of that address are
// ordinary memory that belongs to no other handler.
class Handler {
 public:
  Handler(Vectors& vectors, Vectors::Routine routine);
  Handler(const Handler&) = delete;
  Handler& operator=(const Handler&) = delete;
  ~Handler();

  FarAddress Address() const;

 private:
  Vectors& vectors_;
  std::size_t slot_;
};

}  // namespace pc
