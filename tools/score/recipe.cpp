/*
 * Reads each line of a recipe into a layer, a tone or a noise. Every setting is taken by name with
 * its range and its default, and Finish then rejects whatever is left, so it must come after the
 * last setting is taken.
 */
#include "tools/score/recipe.h"

#include "tools/score/settings.h"

namespace tools::score {
namespace {

double TakeTime(Settings& settings, const std::string& name, double fallback) {
  // The fallback is in milliseconds like the written value: 2 becomes 0.002 seconds.
  return settings.TakeReal(name, 1, 3000, fallback) / 1000;
}

Envelope TakeEnvelope(Settings& settings) {
  return {.level = settings.TakeReal("level", 0, 10, 1),
          .attack = TakeTime(settings, "attack", 2),
          .decay = TakeTime(settings, "decay", 200)};
}

Tone TakeTone(Settings& settings) {
  Tone tone{.envelope = TakeEnvelope(settings),
            .harmonics = settings.TakeReals("harmonics", {1}),
            .ratio = settings.TakeReal("ratio", 0.25, 20, 1),
            .bloom = settings.TakeReal("bloom", 0, 2, 0),
            .damping = settings.TakeReal("damping", 0, 10, 0),
            .bend = settings.TakeReal("bend", -36, 36, 0),
            .glide = TakeTime(settings, "glide", 50)};
  // Taken here and not with the rest of the envelope, because a noise has no sustain. On a noise
  // the word stays untaken and fails in Finish.
  tone.envelope.sustain = settings.TakeReal("sustain", 0, 1, 0);
  return tone;
}

Noise TakeNoise(Settings& settings) {
  return {.envelope = TakeEnvelope(settings),
          .above = settings.TakeReal("above", 20, 8000, 100),
          .below = settings.TakeReal("below", 20, 8000, 4000)};
}

}  // namespace

Recipe ParseRecipe(const Source& lines) {
  Recipe recipe;
  for (const SourceLine& line : lines) {
    Settings settings{line};
    if (settings.Kind() == "tone") {
      recipe.tones.push_back(TakeTone(settings));
    } else if (settings.Kind() == "noise") {
      recipe.noises.push_back(TakeNoise(settings));
    } else {
      line.Fail("a layer is a tone or a noise");
    }
    settings.Finish();
  }
  return recipe;
}

}  // namespace tools::score
