/*
 * Decides which instances touch a place, line or circle, and builds bouncing off solid ones on
 * that. A `Body` puts an instance's mask at a position and gives its pixel box; tests compare
 * boxes first and look at mask pixels only where that is not enough. `Search` runs such a test
 * over a type's movable instances and, if none is accepted, over the fixed ones that the grid
 * holds near an area. Boxes are inclusive on all four sides, so code that works with edges adds 1
 * to the right and bottom.
 */
#include "platform/runtime/collision.hpp"

#include <optional>

#include "platform/runtime/world.hpp"

namespace ixla {
namespace {

using engine::FixedGrid;
using engine::World;

// The floor matters left of and above the origin: -0.5 belongs to pixel -1, where a bare cast
// would give 0.
int pixel_of(double coordinate) { return static_cast<int>(floor(coordinate)); }

/// Halves always go up here, so that a box keeps its size wherever it stands.
int nearest_edge(double coordinate) { return pixel_of(coordinate + 0.5); }

// Turns about the origin so that (1, 0) lands on (lengthdir_x(1, angle), lengthdir_y(1, angle)),
// which keeps masks in step with headings.
Point turned(Point point, double angle) {
  const double cos = lengthdir_x(1, angle);
  const double sin = -lengthdir_y(1, angle);
  return {point.x * cos + point.y * sin, point.y * cos - point.x * sin};
}

const SpriteShape& shape_of(const Instance& instance) {
  return sprite_shape(instance.mask_index ? instance.mask_index : instance.sprite_index);
}

/// An instance's mask, put somewhere.
class Body {
 public:
  // The position may differ from the instance's own, so a move can be tried without making it. The
  // box is worked out once, from `shape_` and `origin_`, so those members must stay declared
  // before it.
  Body(const Instance& instance, double x, double y)
      : instance_(instance),
        shape_(shape_of(instance)),
        origin_{x, y},
        box_(engine::place_box(shape_, origin_, instance.image_xscale, instance.image_yscale, instance.image_angle)) {}
  explicit Body(const Instance& instance) : Body(instance, instance.x, instance.y) {}

  const Box& box() const { return box_; }
  bool is_per_pixel() const { return !shape_.mask.empty(); }

  /// Whether a pixel of the box belongs to the mask.
  bool covers(int x, int y) const {
    // The point is not checked against the box here; callers must keep to it.
    if (!is_per_pixel()) return true;
    // Takes the pixel's centre back into the sprite by undoing the shift, the turn and the scale,
    // the reverse of the order in `place_box`. With origin 100, xscale 2 and xoffset 8, pixel 105
    // gives 5.5, then 2.75, then column 10.
    Point local{x + 0.5 - origin_.x, y + 0.5 - origin_.y};
    if (instance_.image_angle != 0) local = turned(local, -instance_.image_angle);
    const int column = pixel_of(local.x / instance_.image_xscale) + shape_.xoffset;
    const int row = pixel_of(local.y / instance_.image_yscale) + shape_.yoffset;
    const Box frame{0, 0, shape_.width - 1, shape_.height - 1};
    // Rounding can land just outside the sprite, so the frame check must come before the mask is
    // indexed.
    return frame.overlaps({column, row, column, row}) && shape_.mask[row * shape_.width + column];
  }

  /// Whether `test(x, y)` holds for a pixel of the mask within `area`.
  template <class Test>
  bool any_pixel(const Box& area, Test test) const {
    for (int y = std::max(box_.top, area.top); y <= std::min(box_.bottom, area.bottom); ++y) {
      for (int x = std::max(box_.left, area.left); x <= std::min(box_.right, area.right); ++x) {
        if (covers(x, y) && test(x, y)) return true;
      }
    }
    return false;
  }

  bool meets(const Body& other) const {
    if (box_.is_empty() || other.box_.is_empty() || !box_.overlaps(other.box_)) return false;
    // Two plain boxes are settled by their overlap; if either has a mask, some pixel must belong
    // to both.
    if (!is_per_pixel() && !other.is_per_pixel()) return true;
    return any_pixel(other.box_, [&](int x, int y) { return other.covers(x, y); });
  }

 private:
  const Instance& instance_;
  const SpriteShape& shape_;
  Point origin_;
  Box box_;
};

struct Segment {
  Point from;
  Point to;

  Point at(double share) const { return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share}; }
  double length() const { return point_distance(from.x, from.y, to.x, to.y); }

  Box bounds() const {
    return {pixel_of(std::min(from.x, to.x)), pixel_of(std::min(from.y, to.y)), pixel_of(std::max(from.x, to.x)),
            pixel_of(std::max(from.y, to.y))};
  }

  /// The part that lies on the box's pixels.
  std::optional<Segment> within(const Box& box) const {
    // On a line from x = 0 to 10, a box over pixels 2 to 3 spans the shares 0.2 to 0.4. Each axis
    // narrows the stretch from `enter` to `leave` in turn.
    if (box.is_empty() || !box.overlaps(bounds())) return std::nullopt;
    double enter = 0;
    double leave = 1;
    const auto clip = [&](double start, double end, int first, int last) {
      // The overlap check above has already shown that a line constant on this axis lies within
      // the box, and dividing would be by zero.
      if (start == end) return;
      const double a = (first - start) / (end - start);
      const double b = (last + 1 - start) / (end - start);
      enter = std::max(enter, std::min(a, b));
      leave = std::min(leave, std::max(a, b));
    };
    clip(from.x, to.x, box.left, box.right);
    clip(from.y, to.y, box.top, box.bottom);
    // A diagonal can miss the box even though its bounds overlap it; then it would leave before it
    // enters.
    return enter <= leave ? std::optional(Segment{at(enter), at(leave)}) : std::nullopt;
  }
};

Box circle_bounds(Point centre, double radius) {
  return Segment{{centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}}.bounds();
}

/// A search among the instances of one type, on behalf of `caller`: the movable ones oldest first, then the fixed.
template <class Test>
struct Search {
  const Instance& caller;
  const ObjectType& type;
  Test test;

  // The test comes last, so it never sees the caller or an instance that no longer exists.
  bool accepts(Instance& other) const { return &other != &caller && other.exists() && test(other); }
  bool has_fixed() const { return type.instances.size() != type.movable.size(); }

  Instance* among_movable() const {
    const auto found = std::ranges::find_if(type.movable, [&](Instance* other) { return accepts(*other); });
    return found == type.movable.end() ? nullptr : *found;
  }

  Instance* among_fixed(const Box& area) const {
    return World::current().fixed_grid().find(area,
                                              [&](Instance& other) { return other.type().is(type) && accepts(other); });
  }

  // The area narrows only the fixed instances. Movable ones are all tested wherever they are, so
  // the test itself must decide contact.
  Instance* in(const Box& area) const {
    Instance* found = among_movable();
    return found || !has_fixed() ? found : among_fixed(area);
  }
};

template <class Test>
Search(const Instance&, const ObjectType&, Test) -> Search<Test>;

}  // namespace

Box engine::place_box(const SpriteShape& shape, Point origin, double xscale, double yscale, double angle) {
  if (shape.box.is_empty()) return {};
  // Nearly every mask is neither scaled nor turned, and moving bodies ask for theirs at every pixel.
  if (xscale == 1 && yscale == 1 && angle == 0) {
    // Only the origin is rounded, so the size never varies: origin 100.5 becomes 101, and with
    // xoffset 8 a box.left of 2 lands on 95.
    const int x = nearest_edge(origin.x) - shape.xoffset;
    const int y = nearest_edge(origin.y) - shape.yoffset;
    return {x + shape.box.left, y + shape.box.top, x + shape.box.right, y + shape.box.bottom};
  }
  // A box over columns 0 to 15 with xoffset 8, xscale 2 and origin 100 has edges at -16 and 16,
  // and so covers pixels 84 to 115.
  const Point first{(shape.box.left - shape.xoffset) * xscale, (shape.box.top - shape.yoffset) * yscale};
  const Point last{(shape.box.right + 1 - shape.xoffset) * xscale, (shape.box.bottom + 1 - shape.yoffset) * yscale};
  Point centre{(first.x + last.x) / 2, (first.y + last.y) / 2};
  // A negative scale swaps the two edges; abs keeps the reach positive.
  Point reach{abs(last.x - first.x) / 2, abs(last.y - first.y) / 2};
  if (angle != 0) {
    const Point across = turned({reach.x, 0}, angle);
    const Point down = turned({0, reach.y}, angle);
    centre = turned(centre, angle);
    // The upright box around the turned one: at 90 degrees a reach of (16, 4) becomes (4, 16).
    reach = {abs(across.x) + abs(down.x), abs(across.y) + abs(down.y)};
  }
  return {nearest_edge(origin.x + centre.x - reach.x), nearest_edge(origin.y + centre.y - reach.y),
          nearest_edge(origin.x + centre.x + reach.x) - 1, nearest_edge(origin.y + centre.y + reach.y) - 1};
}

// The instance goes into every cell its box spans, with a copy of that box. Neither follows a
// later move, so this suits only instances that stay put.
void FixedGrid::add(Instance& instance) {
  const Box box = instance.bbox();
  const Box span = cells_of(box);
  for (int row = span.top; row <= span.bottom; ++row) {
    for (int column = span.left; column <= span.right; ++column) cells_(column, row).push_back({box, &instance});
  }
}

Box Instance::bbox_at(double atX, double atY) const {
  const Box box = Body(*this, atX, atY).box();
  // Without a mask there is nothing to meet, but the instance is still somewhere.
  return box.is_empty() ? Box{pixel_of(atX), pixel_of(atY), pixel_of(atX), pixel_of(atY)} : box;
}

bool Instance::is_outside_room() const {
  const Box box = bbox();
  return box.right < 0 || box.left > room_width() || box.top > room_height() || box.bottom < 0;
}

bool Instance::place_meeting(double atX, double atY, const Instance& other) const {
  return &other != this && other.exists() && Body(*this, atX, atY).meets(Body(other));
}

bool Instance::touches_line(Point from, Point to, bool precise) const {
  const Body body(*this);
  const auto inside = Segment{from, to}.within(body.box());
  if (!inside || !precise || !body.is_per_pixel()) return inside.has_value();
  // Points lie less than half a pixel apart: a length of 10 gives 21 steps. The added 1 keeps a
  // line of no length from dividing by zero.
  const int samples = 1 + static_cast<int>(2 * inside->length());
  for (int i = 0; i <= samples; ++i) {
    const Point point = inside->at(static_cast<double>(i) / samples);
    if (body.covers(pixel_of(point.x), pixel_of(point.y))) return true;
  }
  return false;
}

bool Instance::touches_circle(Point centre, double radius, bool precise) const {
  const Body body(*this);
  const Box& box = body.box();
  const auto inCircle = [&](double atX, double atY) { return point_distance(atX, atY, centre.x, centre.y) <= radius; };
  // Clamping the centre to the box gives the box's nearest point; if that is out of reach, so is
  // the rest.
  if (box.is_empty() || !inCircle(clamp(centre.x, box.left, box.right), clamp(centre.y, box.top, box.bottom))) {
    return false;
  }
  return !precise || !body.is_per_pixel() || body.any_pixel(circle_bounds(centre, radius), inCircle);
}

Instance* Instance::find_at_place(const ObjectType& type, double atX, double atY) const {
  if (type.instances.empty()) return nullptr;
  const Body body(*this, atX, atY);
  return Search{*this, type, [&](const Instance& other) { return body.meets(Body(other)); }}.in(body.box());
}

std::vector<Instance*> Instance::find_all_touched(const ObjectType& type) const {
  std::vector<Instance*> touched;
  const Body body(*this);
  // Returning false keeps the search going through the movable and then the fixed instances, so
  // the result is gathered in `touched`. The count is needed because a fixed instance may lie in
  // several grid cells.
  const auto collect = [&](Instance& other) {
    if (body.meets(Body(other)) && std::ranges::count(touched, &other) == 0) touched.push_back(&other);
    return false;
  };
  Search{*this, type, collect}.in(body.box());
  return touched;
}

Instance* Instance::find_in_circle(const ObjectType& type, Point centre, double radius, bool precise) const {
  const auto touches = [&](const Instance& other) { return other.touches_circle(centre, radius, precise); };
  return Search{*this, type, touches}.in(circle_bounds(centre, radius));
}

Instance* Instance::find_on_line(const ObjectType& type, Point from, Point to, bool precise) const {
  const Search search{*this, type, [&](const Instance& other) { return other.touches_line(from, to, precise); }};
  Instance* found = search.among_movable();
  if (found || !search.has_fixed()) return found;
  // Piece by piece, so that a long diagonal does not search its whole bounding box.
  const Segment line{from, to};
  // Each piece is shorter than two cells; a line of five cells gets 3. A piece only picks the
  // cells to look in, while the test still uses the whole line.
  const int pieces = 1 + static_cast<int>(line.length() / (2 * FixedGrid::cell_size));
  for (int i = 0; i < pieces && !found; ++i) {
    found = search.among_fixed(Segment{line.at(static_cast<double>(i) / pieces), line.at((i + 1.0) / pieces)}.bounds());
  }
  return found;
}

bool Instance::meets_solid(double atX, double atY) const {
  const Body body(*this, atX, atY);
  // Solidity is checked first, which spares building a `Body` for everything else.
  const auto blocks = [&](const Instance& other) { return other.type().info.solid && body.meets(Body(other)); };
  return Search{*this, every_object, blocks}.in(body.box()) != nullptr;
}

void Instance::move_bounce_solid() {
  if (!meets_solid(x, y)) return;
  // Takes back the last step, so that the headings are tried from before the contact.
  x -= hspeed_;
  y -= vspeed_;
  // The surface runs between the nearest free headings on either side; the new heading is its mirror image in it.
  const auto turnToFree = [&](int sense) {
    // Tries headings 10 degrees apart, giving 0 if straight ahead is free and 180 if nothing
    // nearer is.
    int turn = 0;
    const auto heading = [&] { return direction_ + sense * turn; };
    while (turn < 180 && meets_solid(x + lengthdir_x(speed_, heading()), y + lengthdir_y(speed_, heading())))
      turn += 10;
    return turn;
  };
  // Heading 30 at an upright wall, free after 60 one way and 120 the other, gives 30 + 180 + 60 -
  // 120 = 150. Equal turns cancel, which sends the instance straight back.
  set_direction(direction_ + 180 + turnToFree(1) - turnToFree(-1));
}

}  // namespace ixla
