#include "obituary/mouse.h"

#include "common/embedded_picture.h"
#include "common/screen.h"
#include "obituary/data/mouse_picture.h"

namespace obituary {

void SetUpMouse(pc::MouseDriver& mouse) {
  mouse.ShowMouse();
  mouse.SetMouseVerticalRange(0, 190);
  mouse.SetMouseHorizontalRange(0, 620);
}

bool PollMouseButtons(pc::MouseDriver& mouse) {
  return (mouse.Buttons() & (pc::ButtonChange::Left | pc::ButtonChange::Right)) != 0;
}

void ShowMousePicture(pc::Pc& pc) {
  common::ShowPicture(pc, data::MousePicture);
  common::WaitForKey(pc);
  pc.bios.SetVideoMode(pc::VideoMode::Text80);
  common::CursorOff(pc);
  pc.mouse.ShowMouse();
}

}  // namespace obituary
