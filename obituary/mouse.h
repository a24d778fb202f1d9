// The mouse has one use: any click earns a picture that says not to click.
#pragma once

#include "platform/services/pc.h"

namespace obituary {

// Shows the pointer, and keeps it off the last two columns and the bottom row.
void SetUpMouse(pc::MouseDriver& mouse);

// Whether the left or the right button is down. The middle one does not count.
bool PollMouseButtons(pc::MouseDriver& mouse);

// Returns to an empty text screen as soon as a key is waiting, and leaves that key unread.
void ShowMousePicture(pc::Pc& pc);

}  // namespace obituary
