#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "vompa/picture_model.h"

namespace vompa {

using BlockPicture = std::span<const std::uint8_t, PictureSize>;

// In the order in which data/CMakeLists.txt packs them.
enum Picture {
  TitlePicture,
  MottoPicture,
  FigureFrame1,
  FigureFrame2,
  MessagePicture,
  PictureCount
};

// The five pictures, unpacked.
class Pictures {
 public:
  Pictures();

  BlockPicture operator[](Picture picture) const {
    return BlockPicture{&blocks_[picture * PictureSize], PictureSize};
  }

 private:
  std::array<std::uint8_t, PictureCount * PictureSize> blocks_{};
};

}  // namespace vompa
