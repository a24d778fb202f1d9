// An SVG source, rendered in full colour.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/picture/colour.h"

namespace tools::picture {

inline constexpr int Width = 320;
inline constexpr int Height = 200;

// Width × Height pixels, in rows from the top left.
using Drawing = std::vector<Colour>;

// Throws if the file cannot be rendered or leaves a pixel unpainted.
Drawing RenderDrawing(const std::filesystem::path& svg);

}  // namespace tools::picture
