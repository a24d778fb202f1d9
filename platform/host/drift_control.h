#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/host/host.h"

namespace pc {

// Keeps the sound card's queue neither empty nor long, although the card has a clock of its own,
// by stretching or squeezing the sound a little when the queue has strayed.
class DriftControl {
 public:
  // Returns what to queue in place of `samples`, given how many still wait in the queue.
  std::span<const std::int16_t> Adjust(std::span<const std::int16_t> samples, int queued);

 private:
  static constexpr int Millisecond = SampleRate / 1000;
  static constexpr int Target = 30 * Millisecond;
  static constexpr int Tolerance = 5 * Millisecond;
  static constexpr int Longest = 60 * Millisecond;

  double level_ = Target;  // The queue's length, averaged, since cards take their sound in gulps.
  bool cut_ = false;       // The last block was dropped, since stretching could not keep up.
  std::int16_t lastSample_ = 0;
  std::vector<std::int16_t> adjusted_;
};

}  // namespace pc
