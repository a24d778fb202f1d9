#pragma once

#include <span>

#include "tools/picture/recipe.h"

namespace tools::picture {

// The palette that keeps to the recipe and suits the pixels, whatever their order. It is worked
// out in whole numbers, and so comes out the same on every machine.
Palette ChoosePalette(const Recipe& recipe, std::span<const Colour> pixels);

}  // namespace tools::picture
