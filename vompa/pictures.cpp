/*
 * Unpacks all the pictures in one pass; unlit blocks keep their initial zero.
 */
#include "vompa/pictures.h"

#include "vompa/data/packed_pictures.h"
#include "vompa/unpacker.h"

namespace vompa {

Pictures::Pictures() {
  Unpacker unpacker{data::PackedPictures.data()};
  CodeBlocks(unpacker, blocks_);
}

}  // namespace vompa
