#pragma once

#include <random>

#include "tools/voice/signal.h"
#include "tools/voice/sound.h"

namespace tools::voice {

// White noise from -1 to 1. The standard fixes this engine's numbers but not what its
// distributions make of them, so the scaling is done here.
class Noise {
 public:
  double Next() { return 2.0 * static_cast<double>(engine_()) / std::minstd_rand::modulus - 1; }

 private:
  std::minstd_rand engine_;
};

// Fills `signal` with the layer's tone or buzz, its pitch multiplied by `transposition`.
void Oscillate(Signal& signal, const Layer& layer, double transposition, Noise& noise);

}  // namespace tools::voice
