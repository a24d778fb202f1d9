#pragma once

#include <algorithm>
#include <span>

#include "platform/base/text.h"

namespace obituary {

using PhraseTable = std::span<const pc::Text>;

constexpr bool Fits(PhraseTable table, std::size_t rows, int width) {
  return table.size() == rows && std::all_of(table.begin(), table.end(), [=](const pc::Text& row) {
           return row.Length() <= width;
         });
}

}  // namespace obituary
