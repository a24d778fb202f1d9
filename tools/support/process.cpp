/*
 * Runs a program and gathers its standard output through a pipe.
 */
#include "tools/support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>

namespace tools {

std::optional<Bytes> OutputOf(std::vector<std::string> words) {
  // The extra element stays null, which ends the argument list.
  std::vector<char*> arguments(words.size() + 1);
  for (std::size_t i = 0; i < words.size(); ++i) arguments[i] = words[i].data();

  std::array<int, 2> ends{};
  // Both ends close when the child starts its program. The copy that becomes its standard output
  // does not carry the flag.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this end stayed open here, read would never report the end of the output.
  close(ends[1]);

  Bytes output;
  std::array<std::uint8_t, 4096> block{};
  ssize_t count = 0;
  // Reading comes before waiting, since a child that fills the pipe stops until someone reads.
  while ((count = read(ends[0], block.data(), block.size())) > 0) {
    Append(output, ByteView{block}.first(count));
  }
  close(ends[0]);

  int status = 0;
  if (error != 0 || waitpid(child, &status, 0) != child || status != 0 || count < 0) {
    return std::nullopt;
  }
  return output;
}

}  // namespace tools
