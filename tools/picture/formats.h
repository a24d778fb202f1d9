// The forms in which the programs take a picture.
#pragma once

#include "tools/picture/picture.h"

namespace tools::picture {

// An EmbeddedPicture: a header, the palette and the pixels.
Bytes EncodeEmbeddedPicture(const Picture& picture);

// A MemoryImageFile: the pixels, addressed to the graphics screen.
Bytes EncodeMemoryImageFile(const Picture& picture);

// A PaletteTextFile. Throws unless entry 255 is black, as it always is after loading one.
Bytes EncodePaletteTextFile(const Picture& picture);

}  // namespace tools::picture
