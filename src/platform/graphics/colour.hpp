/*
 * Holds an opaque colour as three bytes, with a few named ones; opacity is given separately, where
 * a colour is turned into a Pixel.
 */
#pragma once

#include <cstdint>

namespace ixla {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  constexpr bool operator==(const Colour&) const = default;
};

// The casts keep the low eight bits, so 256 would become 0 and -1 would become 255. Callers have
// to keep the parts within 0 to 255.
constexpr Colour make_colour_rgb(int red, int green, int blue) {
  return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

/// Each part runs from 0 to 255.
Colour make_color_hsv(double hue, double saturation, double value);
/// The colour `share` (0 to 1) of the way from `first` to `second`.
Colour merge_colour(Colour first, Colour second, double share);

inline constexpr Colour c_black{0, 0, 0};
inline constexpr Colour c_dkgray{64, 64, 64};
inline constexpr Colour c_gray{128, 128, 128};
inline constexpr Colour c_silver{192, 192, 192};
inline constexpr Colour c_white{255, 255, 255};
inline constexpr Colour c_maroon{128, 0, 0};
inline constexpr Colour c_red{255, 0, 0};
inline constexpr Colour c_yellow{255, 255, 0};
// This green is half as bright as the full one, which is c_lime.
inline constexpr Colour c_green{0, 128, 0};
inline constexpr Colour c_lime{0, 255, 0};
inline constexpr Colour c_aqua{0, 255, 255};
inline constexpr Colour c_blue{0, 0, 255};

}  // namespace ixla
