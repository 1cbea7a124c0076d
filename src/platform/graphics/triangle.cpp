/*
 * Clips a textured triangle to the ink of its frame and records what is left as quads. The
 * triangle becomes a polygon that is cut once for each side of the ink, with place, texel and tint
 * mixed at each new corner. The cuts must come before the texels are converted to atlas
 * coordinates, because they compare frame pixels.
 */
#include "platform/graphics/triangle.hpp"

namespace ixla::engine {
namespace {

double mix(double from, double to, double share) { return from + (to - from) * share; }

Spot mix(const Spot& from, const Spot& to, double share) {
  const auto point = [share](Point a, Point b) { return Point{mix(a.x, b.x, share), mix(a.y, b.y, share)}; };
  const auto channel = [&](std::uint8_t Pixel::*part) {
    // The half rounds to the nearest value, where the cast alone would round down.
    return static_cast<std::uint8_t>(mix(from.tint.*part, to.tint.*part, share) + 0.5);
  };
  return {point(from.place, to.place),
          point(from.texel, to.texel),
          {channel(&Pixel::red), channel(&Pixel::green), channel(&Pixel::blue), channel(&Pixel::alpha)}};
}

/// A convex shape: a triangle, with one more corner at most for each side of the ink.
struct Polygon {
  // Three corners, plus one for each of the four cuts.
  std::array<Spot, 7> corners;
  std::size_t count = 0;

  void add(const Spot& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }

  /// Keeps the part whose texels lie, along `axis`, on the `side` (1 or -1) of `limit`.
  void cut(double Point::*axis, int side, double limit) {
    const auto depth = [&](const Spot& corner) { return (corner.texel.*axis - limit) * side; };
    if (std::ranges::all_of(std::span(corners.data(), count), [&](const Spot& corner) { return depth(corner) >= 0; })) {
      return;
    }
    Polygon kept;
    for (std::size_t i = 0; i < count; ++i) {
      const Spot& from = corners[i];
      const Spot& to = corners[i + 1 < count ? i + 1 : 0];
      if (depth(from) >= 0) kept.add(from);
      // Depths of 3 and -1 put the new corner at 3 / 4 of the edge. A corner right on the limit
      // has depth 0: it is kept, and its edges add no second one.
      if (depth(from) * depth(to) < 0) kept.add(mix(from, to, depth(from) / (depth(from) - depth(to))));
    }
    *this = kept;
  }
};

}  // namespace

void add_triangle(Canvas& canvas, const Patch& patch, const std::array<Spot, 3>& corners) {
  const auto& [source, ink, texels] = patch;
  if (ink.is_empty() || !canvas.can_see(corners)) return;
  Polygon shape{{corners[0], corners[1], corners[2]}, corners.size()};
  shape.cut(&Point::x, 1, ink.left);
  shape.cut(&Point::x, -1, ink.right + 1);
  shape.cut(&Point::y, 1, ink.top);
  shape.cut(&Point::y, -1, ink.bottom + 1);
  const std::span spots(shape.corners.data(), shape.count);
  for (Spot& spot : spots) {
    spot.texel = {mix(texels.left, texels.right, (spot.texel.x - ink.left) / ink.width()),
                  mix(texels.top, texels.bottom, (spot.texel.y - ink.top) / ink.height())};
  }
  // A fan around the first corner, two triangles to a quad. Five corners give 0, 1, 2, 3 and then
  // 0, 3, 4, 4, whose repeated corner makes it a triangle.
  for (std::size_t i = 1; i + 1 < spots.size(); i += 2) {
    canvas.add_quad(source, {spots[0], spots[i], spots[i + 1], spots[std::min(i + 2, spots.size() - 1)]});
  }
}

}  // namespace ixla::engine
