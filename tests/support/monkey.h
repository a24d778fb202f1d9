#pragma once

#include <cstdint>

#include "platform/services/random.h"
#include "tests/support/scripted_pc.h"

namespace tests {

// Presses keys, holds them and clicks at random, favouring the keys that some program knows.
class Monkey {
 public:
  explicit Monkey(std::int64_t seed) { random_.Seed(seed); }

  // Until the program ends or the time is up.
  void Play(ScriptedPc& pc, pc::Seconds time);

 private:
  pc::Input NextInput();

  pc::Random random_;
};

}  // namespace tests
