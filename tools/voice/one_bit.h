#pragma once

#include "tools/support/tool.h"
#include "tools/voice/signal.h"

namespace tools::voice {

// The seconds added before and after the signal, in which the bit leaves its rest and returns.
inline constexpr double OneBitMargin = 0.04;

// The bits that make a PC speaker follow the signal, eight to a byte and bit 7 first. In silence
// the bit rests at 0.
Bytes ToOneBit(const Signal& signal);

}  // namespace tools::voice
