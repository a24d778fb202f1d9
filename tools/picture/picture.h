// A drawing reduced to its palette.
#pragma once

#include <filesystem>

#include "tools/picture/drawing.h"
#include "tools/picture/recipe.h"
#include "tools/support/tool.h"

namespace tools::picture {

struct Picture {
  Palette palette;
  Bytes pixels;  // An entry of the palette for each pixel of the drawing.
};

Picture Reduce(const Drawing& drawing, const Palette& palette, bool dither);

Picture CompilePicture(const Recipe& recipe, const std::filesystem::path& svg);

}  // namespace tools::picture
