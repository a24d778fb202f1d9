#pragma once

#include <cstdint>
#include <functional>

#include "platform/host/input.h"

namespace pc {

struct Mouse {
  std::uint8_t held = 0;
  std::uint8_t clicked = 0;  // Pressed in this frame, though perhaps released again already.
  std::function<void(PointerMove)> onMove;

  void Change(ButtonChange change) {
    if (change.down) {
      held |= change.button;
      clicked |= change.button;
    } else {
      held &= static_cast<std::uint8_t>(~change.button);
    }
  }
};

}  // namespace pc
