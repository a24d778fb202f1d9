/*
 * Cuts the rows of a piece into runs of 64, keeps each different run once and lists which one
 * plays when.
 */
#include "tools/score/pattern_list.h"

#include <algorithm>
#include <span>

namespace tools::score {

PatternList CutIntoPatterns(const std::vector<Bytes>& rows) {
  PatternList list;
  for (std::size_t first = 0; first < rows.size(); first += RowsPerPattern) {
    const std::size_t count = std::min(RowsPerPattern, rows.size() - first);
    Bytes pattern;
    for (const Bytes& row : std::span{rows}.subspan(first, count)) Append(pattern, row);

    const auto found = std::find(list.patterns.begin(), list.patterns.end(), pattern);
    // For a new pattern `found` is the end, so this is already the index that the next line gives
    // it.
    list.order.push_back(static_cast<std::uint8_t>(found - list.patterns.begin()));
    if (found == list.patterns.end()) list.patterns.push_back(pattern);
  }
  return list;
}

}  // namespace tools::score
