#pragma once

#include <cstdint>

#include "vompa/picture_model.h"

namespace vompa {

// The decoding half of a range coder, for CodeBlocks. It trusts its bytes, which the build made.
class Unpacker {
 public:
  explicit Unpacker(const std::uint8_t* packed) : next_{packed} {}

  bool Code(Odds& odds, bool /*unknown*/) {
    for (; range_ < LeastRange; range_ <<= 8) place_ = place_ << 8 | *next_++;

    const std::uint32_t share = odds.YesShare(range_);
    const bool answer = place_ < share;
    if (!answer) place_ -= share;
    range_ = answer ? share : range_ - share;
    odds.Learn(answer);
    return answer;
  }

 private:
  const std::uint8_t* next_;
  std::uint32_t range_ = 1;
  std::uint32_t place_ = 0;  // Of the packed number within the range.
};

}  // namespace vompa
