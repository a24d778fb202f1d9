#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pc {

// Hands each printout to a print command on its standard input, and never waits for it.
class PrintSpooler {
 public:
  using Rescue = std::function<void(const std::string& printout)>;

  // `command` is looked up in PATH and run without a shell or arguments. `rescue` receives every
  // printout that it did not take: it is missing, it failed, or it still hangs at the end.
  PrintSpooler(std::string command, Rescue rescue);
  PrintSpooler(const PrintSpooler&) = delete;
  PrintSpooler& operator=(const PrintSpooler&) = delete;
  ~PrintSpooler();

  void Submit(const std::string& printout);

  // Settles the jobs whose command has ended. Returns whether any are left.
  bool Poll();

 private:
  struct Job {
    int process = 0;
    std::string printout;
  };

  std::string command_;
  Rescue rescue_;
  std::vector<Job> jobs_;
};

}  // namespace pc
