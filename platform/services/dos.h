#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/base/text.h"
#include "platform/hardware/machine.h"
#include "platform/services/console.h"

namespace pc {

// Unwinds a program that ends itself.
struct ProgramExit {
  int exitCode = 0;
};

struct DosVersion {
  std::uint8_t major = 6;
  std::uint8_t minor = 22;
};

// DOS, apart from its files: the clock, memory blocks, the standard streams and Ctrl-Break.
class Dos {
 public:
  // 32 KB that are the program's own, for variables that need a far address.
  static constexpr std::uint16_t DataSegment = 0x0800;

  Dos(Machine& machine, Console& console, std::chrono::milliseconds startTime);

  [[noreturn]] static void Exit(int exitCode) { throw ProgramExit{exitCode}; }

  // Since 1970 and since midnight. This clock runs on whatever becomes of the timer interrupt.
  std::chrono::milliseconds CalendarTime() const;
  std::chrono::milliseconds TimeOfDay() const { return CalendarTime() % std::chrono::days{1}; }

  std::optional<FarAddress> Allocate(std::uint32_t size);
  // Returns whether `block` was allocated.
  bool Free(FarAddress block) { return blocks_.erase(block.segment) > 0; }

  // As the console's, but it is inside these three that a hooked Ctrl-Break is noticed.
  bool KeyWaiting();
  char ReadKey();
  Text ReadLine();

  // To the screen, with every LF as a line end.
  void WriteOutput(const Text& text);

  // Takes Ctrl-Break away from the console. When `handler` returns 0, the program exits with 0.
  // The handler may wait.
  void HookCtrlBreak(std::function<int()> handler);

  DosVersion version;

 private:
  Machine& machine_;
  Console& console_;
  std::chrono::milliseconds startTime_;
  std::map<std::uint16_t, std::uint32_t> blocks_;  // From segment to paragraphs.
  bool breakPending_ = false;
  Handler breakKeyHandler_{machine_.vectors, [this](Registers&) { breakPending_ = true; }};
  std::optional<Handler> ctrlBreakHandler_;
};

}  // namespace pc
