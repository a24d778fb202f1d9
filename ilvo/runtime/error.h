#pragma once

#include "platform/base/text.h"

namespace ilvo {

// Thrown by a service that cannot do what it is asked. It ends the program with the error report.
struct RuntimeError {
  pc::Text message;
};

inline constexpr pc::Text FileNotFound = "File not found";
inline constexpr pc::Text BadFileMode = "Bad file mode";
inline constexpr pc::Text InputPastEndOfFile = "Input past end of file";
inline constexpr pc::Text IllegalFunctionCall = "Illegal function call";

}  // namespace ilvo
