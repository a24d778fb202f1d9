#include "platform/services/default_palettes.h"

#include <algorithm>
#include <cstdlib>

namespace pc {
namespace {

constexpr int Primaries = 3;
constexpr int Hues = 24;

// From 0 to 4: how much of a primary a hue has. The wheel runs blue, red, green.
int Share(int hue, int primary) {
  const int distance = std::abs((hue + 28 - 8 * primary) % Hues - Hues / 2);
  return std::clamp(8 - distance, 0, 4);
}

}  // namespace

Palette DefaultTextPalette() {
  Palette palette{};
  for (int i = 0; i < 64 * Primaries; ++i) {
    // An entry's number reads rgbRGB: the capitals give two thirds, the others one.
    const int bits = i / Primaries >> (2 - i % Primaries);
    palette[i] = static_cast<std::uint8_t>(42 * (bits & 1) + 21 * (bits >> 3 & 1));
  }
  return palette;
}

Palette DefaultGraphicsPalette() {
  Palette palette{};
  std::size_t next = 0;
  const auto add = [&](auto level) {
    for (int primary = 0; primary < Primaries; ++primary) {
      palette[next++] = static_cast<std::uint8_t>(level(primary));
    }
  };

  const Palette text = DefaultTextPalette();
  for (const int entry : TextColourEntries) {
    add([&](int primary) { return text[entry * Primaries + primary]; });
  }
  for (int grey = 0; grey < 16; ++grey) add([&](int) { return grey * 63 / 15; });
  for (const int most : {63, 28, 16}) {
    for (const int least : {0, most / 2, most * 5 / 7}) {
      for (int hue = 0; hue < Hues; ++hue) {
        add([&](int primary) { return least + (most - least) * Share(hue, primary) / 4; });
      }
    }
  }
  return palette;
}

}  // namespace pc
