/*
 * Turns shapes in the coordinates of a view into quads in the pixels of a picture, and groups them
 * into batches. look_at works out the mapping and the sight, which the adding methods then use to
 * drop what is out of view and to place the rest. Upright rectangles are snapped to whole pixels,
 * while tilted ones and free quads keep their fractions. The pen is held by pointer, so it must
 * outlive the canvas, and its settings count at the moment a shape is added.
 */
#include "platform/graphics/canvas.hpp"

namespace ixla::engine {
namespace {

/// The nearest pixel boundary. Edges that lie on one never sample between two texels, and neighbours leave no gap.
double snapped(double coordinate) {
  // Rounding halves go to the even neighbour, which would send 2.5 to 2 but 3.5 to 4. This small
  // push sends them to 3 and 4, so edges a whole pixel apart stay so.
  constexpr double tie_breaker = 1.0 / 1024;
  // From 2^52 to 2^53 doubles are exactly 1 apart, so the sum has no room for a fraction. This
  // holds for coordinates well below 2^51 in size, and only while the compiler may not reorder the
  // sum.
  constexpr double fractionless = 0x1.8p52;  // Adding it rounds, at a tenth of the cost of a library call.
  return coordinate + tie_breaker + fractionless - fractionless;
}

/// Turns counter-clockwise on the screen.
class Turn {
 public:
  explicit Turn(double angle) : cosine_(std::cos(degtorad(angle))), sine_(std::sin(degtorad(angle))) {}

  // As y grows downwards, a turn of 90 degrees takes (1, 0) to (0, -1), which is up.
  Point operator()(Point point) const {
    return {point.x * cosine_ + point.y * sine_, point.y * cosine_ - point.x * sine_};
  }

 private:
  double cosine_;
  double sine_;
};

std::array<Spot, 4> spots_of(const Area& place, const Area& texels, const Tints& tints) {
  return {{{{place.left, place.top}, {texels.left, texels.top}, tints[0]},
           {{place.right, place.top}, {texels.right, texels.top}, tints[1]},
           {{place.right, place.bottom}, {texels.right, texels.bottom}, tints[2]},
           {{place.left, place.bottom}, {texels.left, texels.bottom}, tints[3]}}};
}

/// A tilted tile cannot be snapped, so its texels are drawn in a hair to keep its neighbours in the tile set out.
Area drawn_in(const Area& texels) {
  constexpr double share = 1.0 / 2048;
  const double x = (texels.right - texels.left) * share;
  const double y = (texels.bottom - texels.top) * share;
  return {texels.left + x, texels.top + y, texels.right - x, texels.bottom - y};
}

}  // namespace

Canvas::Canvas(std::shared_ptr<Drawing> drawing, const Pen& pen, const ViewArea& view)
    : drawing_(std::move(drawing)), pen_(&pen) {
  look_at(view);
}

void Canvas::look_at(const ViewArea& view) {
  const Turn turn(view.angle);
  const Point east = turn({1, 0});
  const Point south = turn({0, 1});
  // A view narrower or lower than one unit counts as one, which keeps an empty view from dividing
  // by zero.
  const Point zoom{drawing_->width / std::max(view.width, 1.0), drawing_->height / std::max(view.height, 1.0)};
  const Point middle{view.x + view.width / 2, view.y + view.height / 2};
  tilted_ = view.angle != 0;
  across_ = {east.x * zoom.x, east.y * zoom.y};
  down_ = {south.x * zoom.x, south.y * zoom.y};
  // Puts the middle of the view on the middle of the picture. For a 320 by 180 view at (100, 50)
  // in a 640 by 360 picture, the zoom is 2 and the origin (-200, -100), so (100, 50) lands on (0,
  // 0).
  origin_ = {drawing_->width / 2.0 - middle.x * across_.x - middle.y * down_.x,
             drawing_->height / 2.0 - middle.x * across_.y - middle.y * down_.y};
  // Half the size of the upright box around the turned view. At 90 degrees width and height change
  // places; at other tilts the box also holds corners that the picture does not show.
  const Point reach{(abs(east.x) * view.width + abs(east.y) * view.height) / 2,
                    (abs(south.x) * view.width + abs(south.y) * view.height) / 2};
  sight_ = {middle.x - reach.x, middle.y - reach.y, middle.x + reach.x, middle.y + reach.y};
}

void Canvas::clear(Pixel backdrop) {
  drawing_->backdrop = backdrop;
  drawing_->quads.clear();
  drawing_->batches.clear();
  drawing_->uncovered = {drawing_->bounds()};
}

void Canvas::keep_only(std::span<const Area> parts) {
  // Under a tilt the parts are not upright in the picture, so everything stays drawn.
  if (tilted_) return;
  const Area bounds = drawing_->bounds();
  drawing_->uncovered.clear();
  for (const Area& part : parts) {
    const auto [left, top, right, bottom] = in_picture(part);
    const Area seen{std::max(left, 0.0), std::max(top, 0.0), std::min(right, bounds.right),
                    std::min(bottom, bounds.bottom)};
    if (seen.left < seen.right && seen.top < seen.bottom) drawing_->uncovered.push_back(seen);
  }
  drawing_->cut_to_uncovered();
}

Area Canvas::in_picture(const Area& area) const {
  // Without a tilt, across_.y and down_.x are zero and can be left out.
  return {snapped(origin_.x + area.left * across_.x), snapped(origin_.y + area.top * down_.y),
          snapped(origin_.x + area.right * across_.x), snapped(origin_.y + area.bottom * down_.y)};
}

bool Canvas::can_see(const Area& area) const {
  // Mirrored areas have their edges swapped, hence the minimum and maximum. An area that merely
  // touches the sight is not seen.
  return std::max(area.left, area.right) > sight_.left && std::min(area.left, area.right) < sight_.right &&
         std::max(area.top, area.bottom) > sight_.top && std::min(area.top, area.bottom) < sight_.bottom;
}

bool Canvas::can_see(std::span<const Spot> shape) const {
  // Needs at least one spot. Testing the box around the shape may let through one that just misses
  // the sight, but drops none that shows.
  Area bounds{shape[0].place.x, shape[0].place.y, shape[0].place.x, shape[0].place.y};
  for (const Spot& spot : shape) {
    const auto [x, y] = spot.place;
    bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x), std::max(bounds.bottom, y)};
  }
  return can_see(bounds);
}

Quad& Canvas::next_quad(const Source& source) {
  std::vector<Batch>& batches = drawing_->batches;
  // Only the last batch can go on, since quads must keep the order they were drawn in. The blend
  // mode starts no new batch, because Pen::tint has already put it into the pixel.
  const bool continues = !batches.empty() && batches.back().source == source &&
                         batches.back().interpolated == pen_->interpolated && batches.back().shader == pen_->shader;
  if (!continues) batches.push_back({source, pen_->interpolated, pen_->shader});
  ++batches.back().quads;
  return drawing_->quads.emplace_back();
}

void Canvas::add_rectangle(const Source& source, const Area& place, const Area& texels, const Tints& tints) {
  if (!can_see(place)) return;
  if (tilted_) return add_quad(source, spots_of(place, drawn_in(texels), tints));
  const auto [left, top, right, bottom] = in_picture(place);
  const auto corner = [](double x, double y, double u, double v, Pixel tint) {
    return Corner{static_cast<float>(x), static_cast<float>(y), static_cast<float>(u), static_cast<float>(v), tint};
  };
  Quad& quad = next_quad(source);
  quad[0] = corner(left, top, texels.left, texels.top, tints[0]);
  quad[1] = corner(right, top, texels.right, texels.top, tints[1]);
  quad[2] = corner(right, bottom, texels.right, texels.bottom, tints[2]);
  quad[3] = corner(left, bottom, texels.left, texels.bottom, tints[3]);
}

void Canvas::add_quad(const Source& source, const std::array<Spot, 4>& spots) {
  if (!can_see(spots)) return;
  std::ranges::transform(spots, next_quad(source).begin(), [this](const Spot& spot) {
    const auto [x, y] = spot.place;
    return Corner{static_cast<float>(origin_.x + x * across_.x + y * down_.x),
                  static_cast<float>(origin_.y + x * across_.y + y * down_.y), static_cast<float>(spot.texel.x),
                  static_cast<float>(spot.texel.y), spot.tint};
  });
}

void Canvas::add_patch(const Patch& patch, Point origin, Point place, Point scale, double angle, Pixel tint) {
  if (patch.ink.is_empty() || tint == Pixel{}) return;
  // The ink includes its last column and row, hence the added 1. Ink from 2 to 5 with origin 4 and
  // scale 2 runs from -4 to 4, which is four pixels doubled. A negative scale swaps the edges and
  // so mirrors the picture.
  const Area ink{(patch.ink.left - origin.x) * scale.x, (patch.ink.top - origin.y) * scale.y,
                 (patch.ink.right + 1 - origin.x) * scale.x, (patch.ink.bottom + 1 - origin.y) * scale.y};
  if (angle == 0) {
    return add_rectangle(patch.source,
                         {place.x + ink.left, place.y + ink.top, place.x + ink.right, place.y + ink.bottom},
                         patch.texels, evenly(tint));
  }
  const Turn turn(angle);
  std::array<Spot, 4> spots = spots_of(ink, patch.texels, evenly(tint));
  for (Spot& spot : spots) {
    const Point turned = turn(spot.place);
    spot.place = {place.x + turned.x, place.y + turned.y};
  }
  add_quad(patch.source, spots);
}

}  // namespace ixla::engine
