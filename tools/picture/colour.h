// Colours as a drawing has them and as the VGA shows them.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace tools::picture {

// Red, green and blue from 0 to 255.
using Colour = std::array<int, 3>;

inline constexpr int FullLevel = 63;

// The DAC's level, 0 to 63, that comes nearest to a component.
constexpr int Level(int component) { return (component * FullLevel + 127) / 255; }

// The nearest colour that the DAC can show.
Colour Showable(Colour colour);

Colour Difference(const Colour& left, const Colour& right);

// The scalar product, with the components weighted roughly as the eye weighs them.
int Product(const Colour& left, const Colour& right);

// Squared.
int Distance(const Colour& left, const Colour& right);

// The place of the nearest candidate: of equally near ones, the last.
std::size_t Nearest(std::span<const Colour> candidates, const Colour& colour);

}  // namespace tools::picture
