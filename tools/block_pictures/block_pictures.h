// The intro's pictures of 80 × 50 blocks, packed together as vompa/picture_model.h describes.
//
// A source is one picture: 50 rows with a character for each of the 80 blocks. "." is colour 0,
// "1" to "9" are themselves, and "A" to "V" are colours 10 to 31.
#pragma once

#include "tools/support/source_file.h"
#include "tools/support/tool.h"

namespace tools::block_pictures {

// A colour for each block, row by row from the top.
Bytes ParsePicture(const Source& source);

Bytes Pack(Bytes blocks);

}  // namespace tools::block_pictures
