#include "tools/voice/speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "tools/support/tool.h"

namespace tools::voice {
namespace {

// The synthesiser writes 16-bit mono samples after the plainest of WAV headers.
constexpr std::size_t WavRateOffset = 24;
constexpr std::size_t WavBytesAfterRate = 16;
constexpr double FullScale = 32768;

constexpr double SilenceLevel = 0.002;

// What a program writes to standard output, or nothing if it fails. No shell sees the words.
std::optional<Bytes> OutputOf(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);

  Bytes output;
  std::array<std::uint8_t, 4096> block{};
  ssize_t count = 0;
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

Signal ReadWav(ByteView wav) {
  pc::ByteReader reader{wav};
  reader.Skip(WavRateOffset);
  Signal signal{.rate = static_cast<double>(reader.DoubleWord())};
  reader.Skip(WavBytesAfterRate);
  while (!reader.AtEnd()) {
    signal.samples.push_back(static_cast<std::int16_t>(reader.Word()) / FullScale);
  }
  return signal;
}

void TrimSilence(std::vector<double>& samples) {
  const auto isHeard = [](double sample) { return std::abs(sample) > SilenceLevel; };
  while (!samples.empty() && !isHeard(samples.back())) samples.pop_back();
  samples.erase(samples.begin(), std::ranges::find_if(samples, isHeard));
}

}  // namespace

Signal Speak(const Layer& layer) {
  const Voice& voice = layer.voice;
  // At its full amplitude the synthesiser clips some of its voices.
  const std::optional<Bytes> wav = OutputOf(
      {"espeak-ng", "--stdout", "-b", "1", "-m", "-a", "60", "-v", voice.name, "-s",
       std::to_string(voice.wordsPerMinute), "-p", std::to_string(voice.pitch), "--", layer.text});
  if (!wav) layer.line.Fail("espeak-ng is missing or cannot speak as " + voice.name);

  Signal speech = ReadWav(*wav);
  TrimSilence(speech.samples);
  if (speech.samples.empty()) layer.line.Fail("there is nothing to say");
  return speech;
}

}  // namespace tools::voice
