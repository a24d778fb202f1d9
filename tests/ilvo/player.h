#pragma once

#include <optional>

#include "ilvo/round_state.h"
#include "platform/host/input.h"

namespace tests {

// The arrow that a careful player would press now, who keeps to one height and only side-steps.
std::optional<pc::Keystroke> Steer(const ilvo::RoundState& round);

}  // namespace tests
