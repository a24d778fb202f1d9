// The computer as a program without a run time meets it: ports, video memory and a little BIOS.
//
// Such a program needs no start-up code, no unwind tables and no import but StartOnDesktop. It is
// never unwound: when the machine is switched off it is simply left, so whatever it keeps on the
// stack must be trivially destructible. Ctrl-Break does nothing to it.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/services/bios.h"

namespace pc {

struct Pc;  // Its header would need exceptions switched on.

class BarePc {
 public:
  virtual ~BarePc() = default;

  // As in Machine.
  virtual std::uint8_t In(Port port) = 0;
  virtual void Out(Port port, std::uint8_t value) = 0;
  virtual void OutWord(Port port, std::uint16_t value) = 0;
  virtual void Idle() = 0;

  // The whole segment at GraphicsMemory.
  virtual std::uint8_t* VideoMemory() = 0;
  virtual std::uint32_t ReadTickCount() = 0;

  // As in Bios.
  virtual void SetVideoMode(VideoMode mode) = 0;
  virtual void SetCursorPosition(int column, int row) = 0;
  virtual void WriteCharacter(char character, std::uint8_t attribute) = 0;
};

using BareProgram = void (*)(BarePc&);

// Gives a Program that Run can run.
std::function<void(Pc&)> AsProgram(BareProgram program);

// RunOnDesktop for an entry point, which has nowhere to return to: it ends the process as well.
[[noreturn]] void StartOnDesktop(const char* name, BareProgram program);

}  // namespace pc
