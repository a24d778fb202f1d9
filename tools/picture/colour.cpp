/*
 * Does the palette's colour arithmetic in whole numbers, with Distance resting on Difference and
 * Product.
 */
#include "tools/picture/colour.h"

#include <limits>

namespace tools::picture {

Colour Showable(Colour colour) {
  // Going through the level rounds to what the DAC can show: 180 becomes level 44 and then 178. A
  // second pass changes nothing, as 178 is level 44 again.
  for (int& component : colour) component = Level(component) * 255 / FullLevel;
  return colour;
}

Colour Difference(const Colour& left, const Colour& right) {
  return {left[0] - right[0], left[1] - right[1], left[2] - right[2]};
}

int Product(const Colour& left, const Colour& right) {
  return 3 * left[0] * right[0] + 4 * left[1] * right[1] + 2 * left[2] * right[2];
}

int Distance(const Colour& left, const Colour& right) {
  const Colour difference = Difference(left, right);
  return Product(difference, difference);
}

std::size_t Nearest(std::span<const Colour> candidates, const Colour& colour) {
  std::size_t nearest = 0;
  int least = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const int distance = Distance(candidates[i], colour);
    // With <= a later candidate wins a tie. An empty list gives 0, which the caller must not use
    // as a place.
    if (distance <= least) {
      least = distance;
      nearest = i;
    }
  }
  return nearest;
}

}  // namespace tools::picture
