// A sound as its recipe gives it. What the fields mean is told in sound_parser.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/support/source_file.h"

namespace tools::voice {

struct Curve {
  struct Point {
    double time = 0;
    double value = 0;
  };

  static Curve Flat(double value) { return {{Point{.time = 0, .value = value}}}; }

  double At(double time) const {
    const Point* last = &points.front();
    for (const Point& next : points) {
      if (next.time > time) {
        const double part = (time - last->time) / (next.time - last->time);
        return last->value + part * (next.value - last->value);
      }
      last = &next;
    }
    return last->value;
  }

  std::vector<Point> points;  // In order of time, the first at 0.
};

struct Voice {
  std::string name;
  int wordsPerMinute = 0;
  int pitch = 0;
};

struct Partial {
  double ratio = 1;
  double level = 1;
  std::optional<double> halfLife;
};

struct Formant {
  double width = 0;
  double level = 0;
  Curve centre;
};

struct Note {
  std::optional<int> semitonesFromA4;  // None for a rest.
  double beats = 1;
};

enum class LayerKind { Speech, Tone, Buzz, Noise };

struct Layer {
  SourceLine line;
  LayerKind kind = LayerKind::Noise;
  double seconds = 0;
  Voice voice;
  std::string text;

  std::optional<double> at;
  double gap = 0;
  int times = 1;
  double interval = 0;

  Curve level = Curve::Flat(1);
  Curve pitch = Curve::Flat(440);
  Curve wobble = Curve::Flat(6);
  Curve vibrato = Curve::Flat(0);
  Curve tremolo = Curve::Flat(0);
  Curve jitter = Curve::Flat(0);
  Curve growl = Curve::Flat(0);
  Curve breath = Curve::Flat(0);
  std::vector<Partial> partials;
  std::vector<Formant> formants;
  std::vector<Note> notes;
};

struct Sound {
  SourceLine line;
  std::string name;
  std::vector<Layer> layers;
};

}  // namespace tools::voice
