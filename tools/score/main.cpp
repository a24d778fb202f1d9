// Compiles a score into a four-channel module or into a song for the FM player.
#include <stdexcept>

#include "tools/score/module_writer.h"
#include "tools/score/score_parser.h"
#include "tools/score/song_writer.h"
#include "tools/support/tool.h"

namespace {

tools::Bytes Compile(tools::Arguments arguments) {
  using namespace tools::score;
  const Score score = ParseScore(tools::ReadSource(arguments[1]));
  if (arguments[0] == "module") return WriteModule(score);
  if (arguments[0] == "song") return WriteSong(score);
  throw std::runtime_error{"'" + arguments[0] + "' is neither module nor song"};
}

}  // namespace

int main(int argc, char** argv) {
  return tools::RunTool(argc, argv, "module|song SCORE", 2, Compile);
}
