/*
 * Moves the simulated clock, collects sound while recording is on, and hands out scheduled input
 * once its moment has come.
 */
#include "tests/support/scripted_host.h"

namespace tests {

void ScriptedHost::QueueSound(std::span<const std::int16_t> samples) {
  if (recording) sound.insert(sound.end(), samples.begin(), samples.end());
}

void ScriptedHost::WaitUntil(pc::Ticks moment) {
  now_ = moment;
  if (onFrame) onFrame();
}

std::optional<pc::Input> ScriptedHost::TakeInput() {
  if (script_.empty() || script_.begin()->first > now_) return std::nullopt;
  // Inputs of the same moment leave in the order in which they were scheduled.
  return script_.extract(script_.begin()).mapped();
}

}  // namespace tests
