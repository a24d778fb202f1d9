#include "platform/host/print_spooler.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>
#include <utility>

namespace pc {
namespace {

using namespace std::chrono_literals;

constexpr auto LastChance = 200ms;

std::optional<pid_t> Spawn(std::string command, int input) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

  // A process group of its own lets a hanging command be ended together with its children.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

  pid_t process = 0;
  const std::array<char*, 2> arguments{command.data(), nullptr};
  const int error =
      posix_spawnp(&process, command.c_str(), &files, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return error == 0 ? std::optional{process} : std::nullopt;
}

}  // namespace

PrintSpooler::PrintSpooler(std::string command, Rescue rescue)
    : command_{std::move(command)}, rescue_{std::move(rescue)} {}

PrintSpooler::~PrintSpooler() {
  const auto deadline = std::chrono::steady_clock::now() + LastChance;
  while (Poll() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
  for (const Job& job : jobs_) {
    kill(-job.process, SIGKILL);
    waitpid(job.process, nullptr, 0);
    rescue_(job.printout);
  }
}

void PrintSpooler::Submit(const std::string& printout) {
  // Unlike a pipe, a file in memory cannot block or break when the command does not read it.
  const int input = memfd_create("printout", MFD_CLOEXEC);
  const bool written = pwrite(input, printout.data(), printout.size(), 0) == std::ssize(printout);
  const std::optional<pid_t> process = written ? Spawn(command_, input) : std::nullopt;
  close(input);
  if (process) {
    jobs_.push_back({*process, printout});
  } else {
    rescue_(printout);
  }
}

bool PrintSpooler::Poll() {
  std::erase_if(jobs_, [this](const Job& job) {
    int status = -1;
    if (waitpid(job.process, &status, WNOHANG) == 0) return false;
    if (status != 0) rescue_(job.printout);
    return true;
  });
  return !jobs_.empty();
}

}  // namespace pc
