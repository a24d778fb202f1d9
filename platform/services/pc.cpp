/*
 * Builds the computer, runs one program on it and turns the way it ends into an exit code. A plain
 * return and ProgramExit both go on to write out the screen's text and linger, while SwitchedOff
 * leaves at once. On the desktop, a standard exception that escapes becomes a warning and exit
 * code 1.
 */
#include "platform/services/pc.h"

#include <exception>
#include <memory>

#include "platform/host/desktop_host.h"
#include "platform/host/terminal.h"

namespace pc {
namespace {

constexpr Ticks LastLook = ToTicks(Seconds{1.5});

std::string ScreenText(Vga& vga) {
  if (vga.Mode() == VideoMode::Graphics) return {};
  std::string text;
  for (int row = 0; row < TextRows; ++row) {
    const std::string line = RowText(vga.Cells(), vga.Columns(), row);
    if (!line.empty()) text += line + '\n';
  }
  return text;
}

void Linger(Pc& pc) try {
  // Keys left over from the program would otherwise end the wait at once.
  pc.bios.EmptyKeyboardBuffer();
  const Ticks end = pc.machine.Now() + LastLook;
  while (pc.machine.Now() < end && !pc.bios.HasKey()) pc.machine.Poll();
} catch (const SwitchedOff&) {
  // The program has ended already, and its exit code stands.
}

}  // namespace

// Members are built in the order in which the struct declares them. The later ones are given
// earlier ones, so `machine` must stay ahead of `bios`, and `files` ahead of `kit`.
Pc::Pc(Host& world, const std::filesystem::path& folder)
    : host{world},
      machine{world},
      bios{machine, world.LocalTime() % std::chrono::days{1}},
      console{machine, bios},
      dos{machine, console, world.LocalTime()},
      files{machine, folder},
      mouse{machine},
      printer{world},
      kit{machine, files, world} {}

int Run(Pc& pc, const Program& program) {
  int exitCode = 0;
  try {
    program(pc);
  } catch (const ProgramExit& exit) {
    exitCode = exit.exitCode;
  } catch (const SwitchedOff& off) {
    return off.exitCode;
  }
  // Written before the wait, so that switching off during it cannot lose the text.
  pc.host.WriteOutput(ScreenText(pc.machine.vga));
  Linger(pc);
  return exitCode;
}

int RunOnDesktop(const std::string& name, const Program& program) try {
  const std::unique_ptr<Host> host = OpenDesktopHost(name);
  Pc pc{*host, "."};
  return Run(pc, program);
} catch (const std::exception& error) {
  WarnOnTerminal(name, error.what());
  return 1;
}

}  // namespace pc
