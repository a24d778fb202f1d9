// Writes a score as a module of 4 channels and 31 samples, tagged "M.K.".
#pragma once

#include "tools/score/score.h"
#include "tools/support/tool.h"

namespace tools::score {

Bytes WriteModule(const Score& score);

}  // namespace tools::score
