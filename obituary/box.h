// The box round a notice, which the screen and the printout have in common.
#pragma once

#include "obituary/notice.h"
#include "platform/base/text.h"

namespace obituary {

inline constexpr int BoxInside = Notice::Width + 2;

constexpr pc::Text Blanks(int count) { return pc::Text{" "}.Repeated(count); }

inline constexpr pc::Text BoxTop = "┌" + pc::Text{"─"}.Repeated(BoxInside) + "┐";
inline constexpr pc::Text BoxSides = "│" + Blanks(BoxInside) + "│";
inline constexpr pc::Text BoxBottom = "└" + pc::Text{"─"}.Repeated(BoxInside) + "┘";
// Below the mourners.
inline constexpr pc::Text BoxSeparator = "│" + pc::Text{"-"}.Repeated(BoxInside) + "│";

}  // namespace obituary
