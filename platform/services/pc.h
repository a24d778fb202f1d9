// The whole computer, as a program is handed it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/hardware/machine.h"
#include "platform/host/host.h"
#include "platform/services/bios.h"
#include "platform/services/console.h"
#include "platform/services/dos.h"
#include "platform/services/dos_files.h"
#include "platform/services/module_kit.h"
#include "platform/services/mouse_driver.h"
#include "platform/services/printer.h"
#include "platform/services/random.h"

namespace pc {

struct Pc {
  // `folder` is the current directory.
  Pc(Host& world, const std::filesystem::path& folder);

  void SeedRandomFromClock() { random.Seed(dos.TimeOfDay().count()); }

  Host& host;  // A program needs it only to Warn about a file.
  Machine machine;
  Bios bios;
  Console console;
  Dos dos;
  DosFiles files;
  MouseDriver mouse;
  Printer printer;
  ModuleKit kit;
  Random random;
};

// Returning means exit code 0; Dos::Exit gives another.
using Program = std::function<void(Pc&)>;

// Runs a program and returns its exit code. Unless it was cut off, the text that it left on the
// screen goes to standard output and stays in view for a moment.
int Run(Pc& pc, const Program& program);

// The main routine of every executable: Run, in a window of that name, in the current directory.
int RunOnDesktop(const std::string& name, const Program& program);

}  // namespace pc
