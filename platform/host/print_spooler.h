#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace pc {

// Hands printouts to a print command on its standard input, one at a time and in order. The command
// confirms a printout by ending with exit code 0. Every other one is rescued, once.
class PrintSpooler {
 public:
  struct Setup {
    std::string command;                   // Looked up in PATH, and run without shell or arguments.
    std::chrono::milliseconds patience{};  // At the end, for all pending printouts together.
    std::function<bool()> interrupted;     // Ends the patience early.
    std::function<void(const std::string& line)> warn;
    std::function<void(const std::string& printout)> rescue;
  };

  explicit PrintSpooler(Setup setup);
  PrintSpooler(const PrintSpooler&) = delete;
  PrintSpooler& operator=(const PrintSpooler&) = delete;
  // The only call that waits.
  ~PrintSpooler();

  void Submit(const std::string& printout);

  // Settles the printout whose command has ended, and sends the next. Returns whether any is left.
  bool Poll();

 private:
  // Returns whether there is still reason to wait.
  bool WaitUntil(std::chrono::steady_clock::time_point deadline);
  void Settle(int waitOptions, const std::string& failure);
  void Rescue(const std::string& failure);

  Setup setup_;
  std::deque<std::string> pending_;
  std::optional<int> process_;  // The command that has the first of them.
};

}  // namespace pc
