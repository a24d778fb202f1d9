// How the block pictures become a string of yes-or-no answers, each with its odds. The packer and
// the unpacker both run this one model, so that they cannot disagree.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/host/frame.h"

namespace vompa {

// A picture is a palette entry for each block, row by row from the top.
inline constexpr int PictureRows = 50;
inline constexpr int PictureSize = pc::BlockColumns * PictureRows;
inline constexpr int ColourBits = 5;

// The answers that one question has had so far.
class Odds {
 public:
  // How much of `range` stands for a yes. While the range is at least LeastRange, this is never
  // none of it nor all of it.
  std::uint32_t YesShare(std::uint32_t range) const {
    return range / (Weight * (yes_ + no_) + 2) * (Weight * yes_ + 1);
  }
  void Learn(bool answer) { ++(answer ? yes_ : no_); }

 private:
  // Letters are regular: what happened once is likely to happen again.
  static constexpr std::uint32_t Weight = 3;

  std::uint32_t yes_ = 0;
  std::uint32_t no_ = 0;
};

// A coder moves one byte whenever its range has shrunk below this.
inline constexpr std::uint32_t LeastRange = 1 << 23;

// How many blocks back the neighbours lie, the nearest first.
inline constexpr std::array<std::uint8_t, 10> Neighbours{
    1, pc::BlockColumns,     pc::BlockColumns - 1, pc::BlockColumns + 1,
    2, 2 * pc::BlockColumns, pc::BlockColumns - 2, pc::BlockColumns + 2,
    3, pc::BlockColumns - 3,
};

template <typename Coder>
std::uint8_t CodeColour(Coder& coder, std::array<Odds, ColourBits>& odds, int colour) {
  int coded = 0;
  for (int bit = 0; bit < ColourBits; ++bit) {
    if (coder.Code(odds[bit], (colour >> bit & 1) != 0)) coded |= 1 << bit;
  }
  return static_cast<std::uint8_t>(coded);
}

// Asks of each block whether it is lit, then whether it has the colour of its nearest lit
// neighbour, and failing that, which colour it has.
//
// `coder.Code(odds, answer)` returns the true answer. A packer is told it. An unpacker ignores
// what it is told and reads it instead, and so `blocks` fills with the pictures.
template <typename Coder>
void CodeBlocks(Coder& coder, std::span<std::uint8_t> blocks) {
  std::array<Odds, 1 << Neighbours.size()> lit{};
  std::array<Odds, 2> asGuessed{};
  std::array<Odds, ColourBits> colourBits{};
  std::uint8_t guess = 0;

  for (std::size_t at = 0; at < blocks.size(); ++at) {
    unsigned pattern = 0;
    for (const std::uint8_t distance : Neighbours) {
      const std::uint8_t neighbour = at < distance ? 0 : blocks[at - distance];
      if (pattern == 0 && neighbour != 0) guess = neighbour;
      pattern = 2 * pattern + (neighbour != 0 ? 1 : 0);
    }

    std::uint8_t& block = blocks[at];
    if (!coder.Code(lit[pattern], block != 0)) continue;
    const bool guessed = coder.Code(asGuessed[pattern != 0 ? 1 : 0], block == guess);
    if (!guessed) guess = CodeColour(coder, colourBits, block);
    block = guess;
  }
}

}  // namespace vompa
