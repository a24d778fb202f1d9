/*
 * Works out which cell of the text screen shows the pointer. Each change of place, visibility or
 * range ends in PlacePointer, which starts afresh from the stored state, so the calls may come in
 * whatever order.
 */
#include "platform/services/mouse_driver.h"

#include <algorithm>
#include <utility>

namespace pc {

MouseDriver::MouseDriver(Machine& machine) : machine_{machine} {
  machine.mouse.onMove = [this](PointerMove place) {
    place_ = place;
    PlacePointer();
  };
}

void MouseDriver::ShowMouse() {
  visible_ = true;
  PlacePointer();
}

void MouseDriver::HideMouse() {
  visible_ = false;
  PlacePointer();
}

std::uint8_t MouseDriver::Buttons() {
  // Reading clears the stored clicks, so each is reported by one call only.
  return machine_.mouse.held | std::exchange(machine_.mouse.clicked, std::uint8_t{0});
}

void MouseDriver::SetMouseHorizontalRange(int least, int most) {
  horizontal_ = {least, most};
  PlacePointer();
}

void MouseDriver::SetMouseVerticalRange(int least, int most) {
  vertical_ = {least, most};
  PlacePointer();
}

int MouseDriver::Range::Hold(int place, int size) const {
  // If `least` is above `most`, `most` wins; std::clamp would be undefined there. The outer clamp
  // turns a place of 640 into 639, the last on the screen.
  return std::clamp(std::min(std::max(place, least), most), 0, size - 1);
}

void MouseDriver::PlacePointer() {
  Vga& vga = machine_.vga;
  vga.pointerCell.reset();
  if (!visible_ || !place_) return;
  const int x = horizontal_.Hold(place_->x, PointerMove::Width);
  const int y = vertical_.Hold(place_->y, PointerMove::Height);
  // The division by Height must come before the factor TextColumns, so that `y` counts in whole
  // rows.
  vga.pointerCell =
      y * TextRows / PointerMove::Height * TextColumns + x * TextColumns / PointerMove::Width;
}

}  // namespace pc
