#pragma once

#include <cstdint>
#include <optional>

#include "platform/hardware/machine.h"

namespace pc {

// The pointer is an inverted cell of the text screen. It appears once the mouse has moved there.
// Ranges are in units of which the screen has 640 by 200.
class MouseDriver {
 public:
  explicit MouseDriver(Machine& machine);
  MouseDriver(const MouseDriver&) = delete;
  MouseDriver& operator=(const MouseDriver&) = delete;
  ~MouseDriver() { machine_.mouse.onMove = nullptr; }

  void ShowMouse();
  void HideMouse();
  // The bits of ButtonChange. A click too short to be seen held is reported once. Takes no time.
  std::uint8_t Buttons();
  void SetMouseHorizontalRange(int least, int most);
  void SetMouseVerticalRange(int least, int most);

 private:
  struct Range {
    int least = 0;
    int most = 0;

    int Hold(int place, int size) const;
  };

  void PlacePointer();

  Machine& machine_;
  bool visible_ = false;
  std::optional<PointerMove> place_;
  Range horizontal_{0, PointerMove::Width};
  Range vertical_{0, PointerMove::Height};
};

}  // namespace pc
