// Both formats keep a piece as patterns of 64 rows and the order in which they are played. These
// need not be the patterns of the score.
#pragma once

#include <cstddef>
#include <vector>

#include "tools/support/tool.h"

namespace tools::score {

inline constexpr std::size_t RowsPerPattern = 64;

struct PatternList {
  Bytes order;
  std::vector<Bytes> patterns;  // No two are alike. The last one played may be short of rows.
};

PatternList CutIntoPatterns(const std::vector<Bytes>& rows);

}  // namespace tools::score
