/*
 * Runs the print command once for each printout, with the text in a memory file as its standard
 * input. The front of pending_ belongs to the running process_, and leaves the queue only when it
 * is confirmed or rescued. Nothing happens in the background: Poll has to be called for ended
 * commands to be noticed and the next one to start. Destruction waits within the patience, then
 * kills and rescues what is left.
 */
#include "platform/host/print_spooler.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <thread>
#include <utility>

namespace pc {
namespace {

using namespace std::chrono_literals;

constexpr auto NoticeableWait = 500ms;

std::optional<pid_t> Spawn(std::string command, int input) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

  // A process group of its own lets a hanging command be ended together with its children.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // With no group set, the child's group gets the child's own process id, which is why the
  // destructor can kill the negated id.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

  pid_t process = 0;
  const std::array<char*, 2> arguments{command.data(), nullptr};
  const int error =
      posix_spawnp(&process, command.c_str(), &files, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return error == 0 ? std::optional{process} : std::nullopt;
}

std::optional<pid_t> Send(const std::string& command, const std::string& printout) {
  // Unlike a pipe, a file in memory cannot block or break when the command does not read it.
  const int input = memfd_create("printout", MFD_CLOEXEC);
  // pwrite leaves the file offset at 0, and the command shares that offset, so it reads from the
  // beginning. If the file could not be created, this fails too, even for an empty printout.
  const bool written = pwrite(input, printout.data(), printout.size(), 0) == std::ssize(printout);
  const std::optional<pid_t> process = written ? Spawn(command, input) : std::nullopt;
  close(input);
  return process;
}

}  // namespace

PrintSpooler::PrintSpooler(Setup setup) : setup_{std::move(setup)} {
  // If our parent left this signal ignored, the command's exit code would be thrown away.
  std::signal(SIGCHLD, SIG_DFL);
}

PrintSpooler::~PrintSpooler() {
  const auto start = std::chrono::steady_clock::now();
  // True means that time ran out with printouts left. Both deadlines count from the same start, so
  // the warning does not lengthen the patience.
  if (WaitUntil(start + std::min(NoticeableWait, setup_.patience))) {
    setup_.warn("waiting for " + setup_.command);
    WaitUntil(start + setup_.patience);
  }
  if (process_) {
    // The kill must come before the blocking wait, which a hanging command would never let return.
    kill(-*process_, SIGKILL);
    Settle(0, "had not confirmed the printout when it was stopped");
  }
  while (!pending_.empty()) Rescue("was never given the printout");
}

void PrintSpooler::Submit(const std::string& printout) {
  pending_.push_back(printout);
  Poll();
}

bool PrintSpooler::Poll() {
  if (process_) Settle(WNOHANG, "failed to confirm the printout");
  // A command that cannot be started leaves process_ empty, so the loop goes on to the next
  // printout.
  while (!process_ && !pending_.empty()) {
    process_ = Send(setup_.command, pending_.front());
    if (!process_) Rescue("could not be started for the printout");
  }
  return !pending_.empty();
}

bool PrintSpooler::WaitUntil(std::chrono::steady_clock::time_point deadline) {
  while (!setup_.interrupted() && Poll()) {
    if (std::chrono::steady_clock::now() >= deadline) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

void PrintSpooler::Settle(int waitOptions, const std::string& failure) {
  // Stays nonzero if waitpid itself fails, which then counts as a failed printout. Death by a
  // signal is nonzero too.
  int status = -1;
  if (waitpid(*process_, &status, waitOptions) == 0) return;
  process_.reset();
  if (status == 0) {
    pending_.pop_front();
  } else {
    Rescue(failure);
  }
}

void PrintSpooler::Rescue(const std::string& failure) {
  setup_.warn(setup_.command + ' ' + failure + ", so here it is");
  setup_.rescue(pending_.front());
  pending_.pop_front();
}

}  // namespace pc
