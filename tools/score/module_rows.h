// The notes and effects of a module: a row for each step, and a channel for each voice.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/score/sample_bank.h"
#include "tools/score/score.h"
#include "tools/support/tool.h"

namespace tools::score {

inline constexpr std::size_t BytesPerModuleRow = 16;

// From decibels to the scale of 0 to 64.
int ModuleVolume(double level);

std::vector<Bytes> ModuleRows(const Score& score, const SampleBank& bank);

}  // namespace tools::score
