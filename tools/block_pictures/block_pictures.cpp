/*
 * Turns a picture written as characters into one colour number per block, and packs such blocks by
 * range coding. Pack hands a Packer to the model in CodeBlocks, and the Packer codes one yes-or-no
 * answer at a time. There is no closing step, because the packed bytes are complete after each
 * answer.
 */
#include "tools/block_pictures/block_pictures.h"

#include <string_view>

#include "platform/base/code_page.h"
#include "tools/support/paragraphs.h"
#include "vompa/picture_model.h"

namespace tools::block_pictures {
namespace {

constexpr std::string_view Colours = ".123456789ABCDEFGHIJKLMNOPQRSTUV";
static_assert(Colours.size() == 1 << vompa::ColourBits);

// The encoding half of a range coder. The packed bytes are one long number, the highest byte
// first: the bottom of the range that the answers have left.
class Packer {
 public:
  bool Code(vompa::Odds& odds, bool answer) {
    // Range and bottom grow by a byte together, which keeps them on one scale.
    for (; range_ < vompa::LeastRange; range_ <<= 8) bottom_.push_back(0);

    const std::uint32_t share = odds.YesShare(range_);
    // A yes keeps the lower part of the range, and a no moves the bottom past it.
    if (!answer) Raise(share);
    range_ = answer ? share : range_ - share;
    // Learning comes after the share is taken, since a decoder has to find the same share before
    // it knows the answer.
    odds.Learn(answer);
    return answer;
  }

  const Bytes& Packed() const { return bottom_; }

 private:
  void Raise(std::uint32_t carry) {
    // A carry runs towards the front: 1 added to 12 FF (hex) leaves 00 and carries 1, which makes
    // 13 00.
    for (auto byte = bottom_.rbegin(); carry != 0; ++byte, carry >>= 8) {
      carry += *byte;
      *byte = static_cast<std::uint8_t>(carry);
    }
  }

  Bytes bottom_;
  std::uint32_t range_ = 1;
};

}  // namespace

Bytes ParsePicture(const Source& source) {
  const std::vector<Source> paragraphs = Paragraphs(source);
  ExpectCount(paragraphs.back().front(), "pictures", paragraphs.size(), 1);
  const Source& rows = paragraphs.front();
  ExpectCount(rows.front(), "rows", rows.size(), vompa::PictureRows);

  Bytes blocks;
  for (const SourceLine& row : rows) {
    const std::string codes = row.Codes(row.text);
    ExpectCount(row, "blocks", codes.size(), pc::BlockColumns);
    for (const char code : codes) {
      const std::size_t colour = Colours.find(code);
      if (colour == std::string_view::npos) {
        const std::string character = pc::ToUtf8({&code, 1});
        row.Fail("'" + character + "' is not a colour");
      }
      blocks.push_back(static_cast<std::uint8_t>(colour));
    }
  }
  return blocks;
}

Bytes Pack(Bytes blocks) {
  Packer packer;
  vompa::CodeBlocks(packer, blocks);
  return packer.Packed();
}

}  // namespace tools::block_pictures
