// Writes a score as a SongFile for the FM player. A step is a row, and a voice takes as many of
// the nine channels as its largest chord has notes.
#pragma once

#include "tools/score/score.h"
#include "tools/support/tool.h"

namespace tools::score {

Bytes WriteSong(const Score& score);

}  // namespace tools::score
