#include "tools/voice/sound_parser.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "tools/voice/statement.h"

namespace tools::voice {
namespace {

constexpr Range Times{0, 60};
constexpr Range Lengths{0.001, 60};
constexpr Range Frequencies{10, 8000};
constexpr Range Fractions{0, 1};

struct LayerKeyword {
  std::string_view keyword;
  LayerKind kind;
};
constexpr std::array LayerKeywords{
    LayerKeyword{"say", LayerKind::Speech},
    LayerKeyword{"tone", LayerKind::Tone},
    LayerKeyword{"buzz", LayerKind::Buzz},
    LayerKeyword{"noise", LayerKind::Noise},
};

struct PitchedCurve {
  std::string_view keyword;
  Curve Layer::*curve;
  Range range;
};
constexpr std::array PitchedCurves{
    PitchedCurve{"pitch", &Layer::pitch, Frequencies},
    PitchedCurve{"wobble", &Layer::wobble, {0, 200}},
    PitchedCurve{"vibrato", &Layer::vibrato, {0, 12}},
    PitchedCurve{"tremolo", &Layer::tremolo, Fractions},
    PitchedCurve{"jitter", &Layer::jitter, {0, 0.5}},
    PitchedCurve{"growl", &Layer::growl, Fractions},
    PitchedCurve{"breath", &Layer::breath, {0, 10}},
};

// These two tell whether the statement was theirs.
bool ShapeAnyLayer(Layer& layer, Statement& statement) {
  const std::string& keyword = statement.Keyword();
  if (keyword == "at") {
    layer.at = statement.TakeReal(Times);
  } else if (keyword == "gap") {
    layer.gap = statement.TakeReal(Times);
  } else if (keyword == "repeat") {
    layer.times = statement.TakeInteger(1, 100);
    layer.interval = statement.TakeReal(Lengths);
  } else if (keyword == "level") {
    layer.level = statement.TakeCurve(Fractions);
  } else if (keyword == "formant") {
    layer.formants.push_back({.width = statement.TakeReal(Frequencies),
                              .level = statement.TakeReal(Fractions),
                              .centre = statement.TakeCurve(Frequencies)});
  } else {
    return false;
  }
  return true;
}

bool ShapePitchedLayer(Layer& layer, Statement& statement) {
  if (layer.kind != LayerKind::Tone && layer.kind != LayerKind::Buzz) return false;
  const std::string& keyword = statement.Keyword();
  const auto* row = std::ranges::find(PitchedCurves, keyword, &PitchedCurve::keyword);
  if (row != PitchedCurves.end()) {
    layer.*row->curve = statement.TakeCurve(row->range);
  } else if (keyword == "notes") {
    for (const Note& note : statement.TakeNotes()) layer.notes.push_back(note);
  } else if (keyword == "partial" && layer.kind == LayerKind::Tone) {
    layer.partials.push_back(
        {.ratio = statement.TakeReal({0.1, 100}), .level = statement.TakeReal(Fractions)});
    if (!statement.AtEnd()) layer.partials.back().halfLife = statement.TakeReal(Lengths);
  } else {
    return false;
  }
  return true;
}

void AddToSound(Sound& sound, const Voice& voice, Statement& statement) {
  const SourceLine& line = statement.Line();
  const auto* row = std::ranges::find(LayerKeywords, statement.Keyword(), &LayerKeyword::keyword);
  if (row == LayerKeywords.end()) {
    if (sound.layers.empty() || !(ShapeAnyLayer(sound.layers.back(), statement) ||
                                  ShapePitchedLayer(sound.layers.back(), statement))) {
      line.Fail("'" + statement.Keyword() + "' means nothing here");
    }
    return;
  }

  Layer& layer = sound.layers.emplace_back();
  layer.line = line;
  layer.kind = row->kind;
  if (layer.kind == LayerKind::Speech) {
    if (voice.name.empty()) line.Fail("no voice has been chosen");
    layer.voice = voice;
    layer.text = statement.TakeText();
  } else {
    layer.seconds = statement.TakeReal(Lengths);
  }
}

}  // namespace

std::vector<Sound> ParseSounds(const Source& source) {
  std::vector<Sound> sounds;
  Voice voice;
  for (const SourceLine& line : source) {
    if (line.Words().empty()) continue;
    Statement statement{line};
    if (statement.Keyword() == "sound") {
      const std::string& name = statement.TakeWord();
      if (std::ranges::count(sounds, name, &Sound::name) > 0) line.Fail(name + " is there already");
      sounds.push_back({.line = line, .name = name});
    } else if (statement.Keyword() == "voice") {
      voice = {.name = statement.TakeWord(),
               .wordsPerMinute = statement.TakeInteger(80, 450),
               .pitch = statement.TakeInteger(0, 99)};
    } else if (sounds.empty()) {
      line.Fail("no sound has begun");
    } else {
      AddToSound(sounds.back(), voice, statement);
    }
    if (!statement.AtEnd()) line.Fail("'" + statement.TakeWord() + "' is one word too many");
  }
  return sounds;
}

}  // namespace tools::voice
