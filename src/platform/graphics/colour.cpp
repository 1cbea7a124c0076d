/*
 * Works out colours one channel at a time, clamping to 0 to 255 before the parts are narrowed to
 * bytes.
 */
#include "platform/graphics/colour.hpp"

#include "platform/runtime/numbers.hpp"

namespace ixla {

Colour make_color_hsv(double hue, double saturation, double value) {
  const double sixths = clamp(hue, 0, 255) / 255 * 6;
  const double depth = clamp(saturation, 0, 255) / 255;
  // A channel is full where the clamp gives 0 and lowest where it gives 1. Hue 85 is 2 sixths:
  // green finds place 5 and stays full, while red at 1 and blue at 3 drop by the whole depth,
  // leaving pure green.
  const auto channel = [&](double lead) {
    const double place = std::fmod(sixths + lead, 6);
    return round(clamp(value, 0, 255) * (1 - depth * clamp(std::min(place, 4 - place), 0, 1)));
  };
  return make_colour_rgb(channel(5), channel(3), channel(1));
}

Colour merge_colour(Colour first, Colour second, double share) {
  const auto channel = [share](int from, int to) { return round(clamp(from + (to - from) * share, 0, 255)); };
  return make_colour_rgb(channel(first.red, second.red), channel(first.green, second.green),
                         channel(first.blue, second.blue));
}

}  // namespace ixla
