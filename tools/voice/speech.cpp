/*
 * Turns one spoken layer into samples: it runs espeak-ng, reads the WAV that comes back and trims
 * the quiet from both ends. The command must succeed before its output is parsed, and trimming
 * comes before the check for an empty result, so that text which yields only silence fails at the
 * layer's line.
 */
#include "tools/voice/speech.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "tools/support/process.h"

namespace tools::voice {
namespace {

// The synthesiser writes 16-bit mono samples after the plainest of WAV headers.
constexpr std::size_t WavRateOffset = 24;
// The 24 bytes skipped, the 4 of the rate and these 16 make 44, where the samples begin.
constexpr std::size_t WavBytesAfterRate = 16;
constexpr double FullScale = 32768;

// About 65 of the 32768 steps; a sample no stronger than this counts as silence.
constexpr double SilenceLevel = 0.002;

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
