/*
 * Writes to the process's standard streams, and silences standard error by pointing its descriptor
 * at /dev/null until the saved duplicate is put back.
 */
#include "platform/host/terminal.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>

namespace pc {

void WriteToTerminal(const std::string& text) { std::cout << text << std::flush; }

void WarnOnTerminal(const std::string& program, const std::string& line) {
  // Joined first, so that the unbuffered stream gets the line in one piece.
  std::cerr << program + ": " + line + '\n';
}

MutedErrors::MutedErrors() : original_{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)} {
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

MutedErrors::~MutedErrors() {
  dup2(original_, STDERR_FILENO);
  close(original_);
}

}  // namespace pc
