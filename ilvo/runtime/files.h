#pragma once

#include <cstdint>

#include "ilvo/runtime/runtime.h"

namespace ilvo {

// One text file is open at a time.
void RtOpenTextFile(Runtime& rt, const pc::Text& name);
inline std::int32_t RtReadNumber(Runtime& rt) { return rt.textFile.value().ReadNumber(); }
inline void RtCloseFile(Runtime& rt) { rt.textFile.reset(); }

// A MemoryImageFile is a marker byte, which nobody reads, three words (segment, offset, length) and
// the data for that address. It is loaded whole or not at all, and only into the graphics screen.
void RtLoadMemoryImage(Runtime& rt, const pc::Text& name);

}  // namespace ilvo
