#pragma once

#include <memory>
#include <string>

#include "platform/host/host.h"

namespace pc {

// The real world: a window, the sound card, the system's printer, and real time.
// Throws std::runtime_error when there is no display.
std::unique_ptr<Host> OpenDesktopHost(const std::string& program);

}  // namespace pc
