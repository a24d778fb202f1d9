// Compiles sounds into a speech library, or one of them into a voice clip.
#include <algorithm>
#include <stdexcept>

#include "tools/support/tool.h"
#include "tools/voice/back_ends.h"
#include "tools/voice/sound_parser.h"

namespace tools::voice {
namespace {

constexpr std::string_view Usage = "{library | clip NAME PERIOD WAIT_FRAMES} SOURCE...";

std::vector<Sound> ReadSounds(Arguments files) {
  Source source;
  for (const std::string& file : files) {
    for (const SourceLine& line : ReadSource(file)) source.push_back(line);
  }
  return ParseSounds(source);
}

Bytes Compile(Arguments arguments) {
  if (arguments[0] == "library") return CompileLibrary(ReadSounds(arguments.subspan(1)));
  if (arguments[0] != "clip" || arguments.size() < 5) {
    throw std::runtime_error{"expected " + std::string{Usage}};
  }
  const std::vector<Sound> sounds = ReadSounds(arguments.subspan(4));
  const auto sound = std::ranges::find(sounds, arguments[1], &Sound::name);
  if (sound == sounds.end()) throw std::runtime_error{"there is no sound " + arguments[1]};
  return CompileClip(*sound, {.period = sound->line.Integer(arguments[2], 100, 1000),
                              .waitFrames = sound->line.Integer(arguments[3], 1, 1000)});
}

}  // namespace
}  // namespace tools::voice

int main(int argc, char** argv) {
  return tools::RunTool(argc, argv, tools::voice::Usage, 2, tools::voice::Compile);
}
