// The process's own standard output and standard error.
#pragma once

#include <string>

namespace pc {

void WriteToTerminal(const std::string& text);

// One line on standard error, behind the program's name.
void WarnOnTerminal(const std::string& program, const std::string& line);

// Discards standard error while it lives. Sound and display libraries chatter there about every
// device that they try.
class MutedErrors {
 public:
  MutedErrors();
  MutedErrors(const MutedErrors&) = delete;
  MutedErrors& operator=(const MutedErrors&) = delete;
  ~MutedErrors();

 private:
  int original_;
};

}  // namespace pc
