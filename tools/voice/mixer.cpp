#include "tools/voice/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "tools/support/two_pole_filter.h"
#include "tools/voice/oscillator.h"
#include "tools/voice/speech.h"

namespace tools::voice {
namespace {

constexpr double HighestFormantStep = 0.49;

// Tilts speech towards the treble, where its consonants are.
constexpr double PreEmphasis = 0.8;

// The band of a lowered "s", in parts of the medium's bandwidth.
constexpr double SibilantCentre = 0.85;
constexpr double SibilantWidth = 0.3;
constexpr double SibilantLevel = 2.5;

Signal Resonance(Signal signal, const Formant& formant) {
  TwoPoleFilter filter;
  for (std::size_t i = 0; i < signal.samples.size(); ++i) {
    const double centre = formant.centre.At(signal.Time(i));
    const double gain =
        std::tan(std::numbers::pi * std::min(centre / signal.rate, HighestFormantStep));
    const double damping = formant.width / centre;
    const double band = filter.Next(signal.samples[i], gain, damping).band;
    signal.samples[i] = formant.level * damping * band;
  }
  return signal;
}

// An "s" lies mostly above what the media can carry. What would be lost of it is put back as noise
// just below their limit.
Signal ClearSpeech(const Layer& layer, const Medium& medium, Noise& noise) {
  Signal speech = Speak(layer);
  double previous = 0;
  for (double& sample : speech.samples) sample -= PreEmphasis * std::exchange(previous, sample);

  Signal heard = Resampled(Resampled(speech, 2 * medium.bandwidth), speech.rate);
  heard.samples.resize(speech.samples.size());
  Signal lost = speech;
  for (std::size_t i = 0; i < lost.samples.size(); ++i) {
    lost.samples[i] = (speech.samples[i] - heard.samples[i]) * noise.Next();
  }
  const Formant sibilant{.width = SibilantWidth * medium.bandwidth,
                         .level = SibilantLevel,
                         .centre = Curve::Flat(SibilantCentre * medium.bandwidth)};
  MixIn(heard, Resonance(lost, sibilant), 0);
  return Resampled(heard, medium.rate);
}

Signal Shaped(Signal signal, const Layer& layer) {
  if (!layer.formants.empty()) {
    Signal resonances{.rate = signal.rate};
    for (const Formant& formant : layer.formants) MixIn(resonances, Resonance(signal, formant), 0);
    signal = resonances;
  }
  Normalise(signal);
  for (std::size_t i = 0; i < signal.samples.size(); ++i) {
    signal.samples[i] *= layer.level.At(signal.Time(i));
  }
  FadeEnds(signal);
  return signal;
}

Signal PlayNote(const Layer& layer, const Note& note, double rate, Noise& noise) {
  Signal signal{.rate = rate};
  signal.samples.resize(signal.Count(note.beats * layer.seconds));
  if (!note.semitonesFromA4) return signal;
  if (layer.kind == LayerKind::Noise) {
    for (double& sample : signal.samples) sample = noise.Next();
  } else {
    Oscillate(signal, layer, std::exp2(*note.semitonesFromA4 / 12.0), noise);
  }
  return Shaped(signal, layer);
}

Signal PlayLayer(const Layer& layer, const Medium& medium, Noise& noise) {
  if (layer.kind == LayerKind::Speech) return Shaped(ClearSpeech(layer, medium, noise), layer);
  if (layer.notes.empty()) return PlayNote(layer, {.semitonesFromA4 = 0}, medium.rate, noise);

  Signal tune{.rate = medium.rate};
  double beat = 0;
  for (const Note& note : layer.notes) {
    MixIn(tune, PlayNote(layer, note, medium.rate, noise), beat * layer.seconds);
    beat += note.beats;
  }
  return tune;
}

}  // namespace

Signal MixSound(const Sound& sound, const Medium& medium) {
  Signal mix{.rate = medium.rate};
  Noise noise;
  double end = 0;
  for (const Layer& layer : sound.layers) {
    const Signal signal = PlayLayer(layer, medium, noise);
    const double first = layer.at.value_or(end) + layer.gap;
    for (int round = 0; round < layer.times; ++round) {
      const double start = first + round * layer.interval;
      MixIn(mix, signal, start);
      end = start + signal.Seconds();
    }
  }
  if (Peak(mix.samples) == 0) sound.line.Fail(sound.name + " is silent");
  return mix;
}

}  // namespace tools::voice
