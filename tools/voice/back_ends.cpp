#include "tools/voice/back_ends.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/base/ticks.h"
#include "tools/voice/mixer.h"
#include "tools/voice/one_bit.h"
#include "tools/voice/speech_library_writer.h"

namespace tools::voice {
namespace {

constexpr double ModulePlayerClock = 3'579'546;
constexpr double FramesPerSecond = 70;
constexpr double ClipRms = 0.205;  // -14 dBFS once the peak is at ClipPeak.
constexpr double ClipPeak = 125;

constexpr Medium Speaker{.rate = pc::TicksPerSecond / 72.0, .bandwidth = 4800};
constexpr double SpeakerRms = 0.62;
constexpr double MomentSeconds = 0.2;
constexpr std::size_t LongestName = 40;

// Clipping a lopsided wave leaves an offset.
Signal Centred(Signal signal) {
  RemoveRumble(signal);
  FadeEnds(signal);
  Normalise(signal);
  return signal;
}

double CentredRms(const Signal& signal) { return Rms(Centred(signal).samples); }

// The ear judges a sound by its loudest moment, however long its pauses or its dying away.
double LoudestMomentRms(const Signal& signal) {
  const std::span samples{signal.samples};
  const std::size_t length = std::min(signal.Count(MomentSeconds), samples.size());
  double loudest = 0;
  for (std::size_t start = 0; start + length <= samples.size(); start += length / 4 + 1) {
    loudest = std::max(loudest, Rms(samples.subspan(start, length)));
  }
  return loudest;
}

void CheckLength(const Sound& sound, std::size_t length, std::size_t most) {
  if (length <= most) return;
  sound.line.Fail(sound.name + " takes " + std::to_string(length) + " bytes, and only " +
                  std::to_string(most) + " fit");
}

// A request is upper-cased and cut short before it is looked up.
bool CanBeLookedUp(const std::string& name) {
  return name.size() <= LongestName &&
         std::ranges::none_of(name, [](char code) { return code >= 'a' && code <= 'z'; });
}

}  // namespace

Bytes CompileClip(const Sound& sound, ClipTiming timing) {
  const double rate = ModulePlayerClock / timing.period;
  const Medium medium{.rate = rate, .bandwidth = rate / 2};
  const Signal signal = Centred(SoftClipped(MixSound(sound, medium), CentredRms, ClipRms));
  CheckLength(sound, signal.samples.size(),
              static_cast<std::size_t>(rate * timing.waitFrames / FramesPerSecond));

  Bytes clip;
  for (const double sample : signal.samples) {
    clip.push_back(static_cast<std::uint8_t>(std::lround(sample * ClipPeak)));
  }
  return clip;
}

Bytes CompileLibrary(const std::vector<Sound>& sounds) {
  std::vector<LibraryEntry> entries;
  for (const Sound& sound : sounds) {
    const std::string name = sound.line.Codes(sound.name);
    if (!CanBeLookedUp(name)) sound.line.Fail("a name is at most 40 characters, in upper case");
    const Bytes sample =
        ToOneBit(SoftClipped(MixSound(sound, Speaker), LoudestMomentRms, SpeakerRms));
    CheckLength(sound, sample.size(), MaxSampleLength);
    entries.push_back({name, PackSmallest(sample)});
  }
  return WriteSpeechLibrary(entries);
}

}  // namespace tools::voice
