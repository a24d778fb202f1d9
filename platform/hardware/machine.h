#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/base/ticks.h"
#include "platform/hardware/fm_chip.h"
#include "platform/hardware/interrupt_controller.h"
#include "platform/hardware/keyboard.h"
#include "platform/hardware/memory.h"
#include "platform/hardware/mixer.h"
#include "platform/hardware/mouse.h"
#include "platform/hardware/ports.h"
#include "platform/hardware/speaker.h"
#include "platform/hardware/timer.h"
#include "platform/hardware/vectors.h"
#include "platform/hardware/vga.h"
#include "platform/host/host.h"

namespace pc {

// Unwinds a program that is cut off: its window was closed, or Ctrl-Break ended it.
struct SwitchedOff {
  int exitCode = 0;
};

// The chips, and the clock that drives them. Computing takes no time: the clock moves only when the
// program waits, polls or touches a port, and whatever falls due on the way happens in order.
// Inside an interrupt handler it stands still, and a handler must not wait.
class Machine {
 public:
  explicit Machine(Host& host) : host_{host} {}

  Ticks Now() const { return now_; }

  // These are the only calls that throw SwitchedOff, so a destructor may do anything but wait.
  void WaitUntil(Ticks moment);
  void Wait(Ticks time) { WaitUntil(now_ + time); }
  // Until an interrupt or either edge of the retrace: the body of a loop that watches a flag.
  void Idle();
  // The millisecond that a fruitless poll costs, which lets a busy loop sleep.
  void Poll();

  // An access takes one tick.
  std::uint8_t In(Port port);
  void Out(Port port, std::uint8_t value);
  // The low byte goes to the port and the high byte to the next one.
  void OutWord(Port port, std::uint16_t value);
  // Port::TimerControl, then the two bytes of the count. A count of 0 stands for 65,536.
  void ProgramTimer(std::uint8_t control, std::uint16_t count);

  void DisableInterrupts() { interruptsEnabled_ = false; }
  void EnableInterrupts();

  // The wait in progress, and every later one, throws.
  void SwitchOff(int exitCode) { exitCode_ = exitCode_.value_or(exitCode); }

  Memory memory;
  Vectors vectors{memory};
  InterruptController interruptController;
  Timer timer;
  Keyboard keyboard;
  Mouse mouse;
  Vga vga{memory};
  Mixer mixer;
  Speaker speaker{mixer};
  FmChip fmChip{mixer};

  // A logic probe on the bus: it sees every write to a port.
  std::function<void(Port, std::uint8_t)> onOut;

 private:
  Ticks NextEvent() const;
  void RunUntil(Ticks moment);
  void EndFrame();
  void Take(const Input& input);
  void DeliverInterrupts();
  void SpendAccessTime();
  Ticks RetraceEnd() const;

  Host& host_;
  Ticks now_{0};
  Ticks nextRetrace_ = FramePeriod;
  bool interruptsEnabled_ = true;
  bool inHandler_ = false;
  std::optional<int> exitCode_;
};

}  // namespace pc
