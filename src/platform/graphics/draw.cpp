/*
 * Offers the drawing calls of game code as free functions that work on the one living Graphics.
 * Each shape becomes rectangles, quads or triangles on the current canvas, tinted through the pen,
 * so the pen must be set before the call it is meant for. Plain shapes are drawn as tinted pieces
 * of a white patch and so take the same path as pictures. The last few functions draw nothing and
 * only change settings kept by Graphics.
 */
#include "platform/graphics/draw.hpp"

#include "platform/graphics/graphics.hpp"
#include "platform/graphics/triangle.hpp"

namespace ixla {

using namespace engine;

namespace {

Graphics& graphics() { return Graphics::current(); }
Pen& pen() { return graphics().pen(); }
Pixel shape_tint(Colour colour) { return pen().tint(colour, pen().alpha); }

int wrapped_frame(double frame, int frames) {
  if (frame >= 0 && frame < frames) return static_cast<int>(frame);
  if (!std::isfinite(frame)) return 0;
  // The remainder keeps the sign of the frame, so a full round is added before the second one. Of
  // 4 frames, -1 gives 3 and 5.5 gives 1. Taking the remainder before the cast keeps huge frames
  // within an int. The count must not be zero, which callers ensure by leaving early for an empty
  // shape.
  return (static_cast<int>(std::fmod(floor(frame), frames)) + frames) % frames;
}

void fill(const Area& area, const Tints& tints) {
  const Patch& white = graphics().pictures().white();
  graphics().canvas().add_rectangle(white.source, area, white.texels, tints);
}

void fill_quad(const std::array<Point, 4>& places, const Tints& tints) {
  const Patch& white = graphics().pictures().white();
  std::array<Spot, 4> spots;
  // All four corners show the same white texel, so the shape gets its colour from the tints alone.
  for (std::size_t i = 0; i < spots.size(); ++i)
    spots[i] = {places[i], {white.texels.left, white.texels.top}, tints[i]};
  graphics().canvas().add_quad(white.source, spots);
}

/// Along one axis, the copies of a tiled picture that can be seen.
struct Copies {
  double start;
  double size;
  int count = 1;

  Copies(double place, double length, bool repeats, double from, double to) : start(place), size(length) {
    if (!repeats) return;
    // Moves the start to the last copy that begins at or before the sight. With place 10, size 32
    // and a sight from 100 to 200, the start becomes 74 and the count 4, reaching to 202.
    start += floor((from - place) / size) * size;
    // An infinite or undefined place gives no copies, since casting such a count to int would be
    // undefined.
    count = std::isfinite(start) ? static_cast<int>(std::ceil((to - start) / size)) : 0;
  }

  // Multiplying rather than adding up gives two neighbours exactly the same shared edge.
  double edge(int copy) const { return start + copy * size; }
};

}  // namespace

void draw_set_colour(Colour colour) { pen().colour = colour; }
Colour draw_get_color() { return pen().colour; }
void draw_set_alpha(double alpha) { pen().alpha = alpha; }
void draw_set_blend_mode(BlendMode mode) { pen().blend = mode; }
void texture_set_interpolation(bool enabled) { pen().interpolated = enabled; }

void draw_sprite(Sprite sprite, double frame, double x, double y) {
  // The pen's alpha applies here but its colour does not.
  draw_sprite_ext(sprite, frame, x, y, 1, 1, 0, c_white, pen().alpha);
}

void draw_sprite_ext(Sprite sprite, double frame, double x, double y, double xscale, double yscale, double angle,
                     Colour colour, double alpha) {
  const SpriteShape& shape = graphics().shape(sprite);
  // A shape without width has nothing to draw, and must not reach the frame wrapping below.
  if (shape.width == 0) return;
  const Point origin{static_cast<double>(shape.xoffset), static_cast<double>(shape.yoffset)};
  graphics().canvas().add_patch(graphics().patch(sprite, wrapped_frame(frame, shape.frames)), origin, {x, y},
                                {xscale, yscale}, angle, pen().tint(colour, alpha));
}

void draw_background_part(Background background, int left, int top, int width, int height, double x, double y) {
  if (!background) return;
  const Pictures& pictures = graphics().pictures();
  // The part is cut to the picture, and what remains stays where it would have been. With left -8,
  // width 16 and x 100, columns 0 to 7 are drawn from 108 to 116.
  const auto& [source, whole, texels] = pictures.sheet(pictures.sheet_of(background)).frames[0];
  const Box part{std::max(left, 0), std::max(top, 0), std::min(left + width - 1, whole.right),
                 std::min(top + height - 1, whole.bottom)};
  if (part.is_empty()) return;
  // Texels per pixel of the picture, which turn the columns and rows of the part into texture
  // coordinates.
  const double across = (texels.right - texels.left) / whole.width();
  const double down = (texels.bottom - texels.top) / whole.height();
  graphics().canvas().add_rectangle(
      source, {x + (part.left - left), y + (part.top - top), x + (part.right + 1 - left), y + (part.bottom + 1 - top)},
      {texels.left + part.left * across, texels.top + part.top * down, texels.left + (part.right + 1) * across,
       texels.top + (part.bottom + 1) * down},
      evenly(pen().tint(c_white, 1)));
}

void draw_background_tiled_ext(Background background, double x, double y, double xscale, double yscale, Colour colour,
                               double alpha, bool across, bool down) {
  const Pictures& pictures = graphics().pictures();
  const double width = pictures.width(background) * xscale;
  const double height = pictures.height(background) * yscale;
  // Written as a negation so that sizes that are not numbers are refused too. The lower limit of 1
  // also shuts out negative scales and keeps the number of copies bounded by the size of the
  // sight.
  if (!(width >= 1 && height >= 1 && alpha > 0)) return;
  Canvas& canvas = graphics().canvas();
  const Copies columns(x, width, across, canvas.sight().left, canvas.sight().right);
  const Copies rows(y, height, down, canvas.sight().top, canvas.sight().bottom);
  // Only a picture that repeats both ways is marked as tiled.
  const Source source{.sheet = pictures.sheet_of(background), .tiled = across && down};
  for (int row = 0; row < rows.count; ++row) {
    for (int column = 0; column < columns.count; ++column) {
      canvas.add_rectangle(source, {columns.edge(column), rows.edge(row), columns.edge(column + 1), rows.edge(row + 1)},
                           {0, 0, 1, 1}, evenly(pen().tint(colour, alpha)));
    }
  }
}

void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
  const Colour colour = pen().colour;
  draw_rectangle_colour(x1, y1, x2, y2, colour, colour, colour, colour, outline);
}

void draw_rectangle_colour(double x1, double y1, double x2, double y2, Colour topLeft, Colour topRight,
                           Colour bottomRight, Colour bottomLeft, bool outline) {
  // Both given corners belong to the rectangle, so (0, 0) to (9, 9) covers 10 by 10 pixels. The
  // corners may come in any order, but the tints belong to the sorted ones.
  const Area area{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
  const Tints tints{shape_tint(topLeft), shape_tint(topRight), shape_tint(bottomRight), shape_tint(bottomLeft)};
  const Area hole{area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
  // An outline too thin to have a hole is filled whole, as its strips would overlap.
  if (!outline || hole.left >= hole.right || hole.top >= hole.bottom) return fill(area, tints);
  // The top and bottom strips take the full width and the side strips only the height between
  // them. No pixel is covered twice, which would show with a translucent pen.
  fill({area.left, area.top, area.right, hole.top}, {tints[0], tints[1], tints[1], tints[0]});
  fill({area.left, hole.bottom, area.right, area.bottom}, {tints[3], tints[2], tints[2], tints[3]});
  fill({area.left, hole.top, hole.left, hole.bottom}, {tints[0], tints[0], tints[3], tints[3]});
  fill({hole.right, hole.top, area.right, hole.bottom}, {tints[1], tints[1], tints[2], tints[2]});
}

void draw_line_width_colour(double x1, double y1, double x2, double y2, double width, Colour start, Colour end) {
  const double length = point_distance(x1, y1, x2, y2);
  // A line without length has no direction, and would divide by zero below.
  if (length == 0) return;
  // Half the width, at right angles to the line. From (0, 0) to (10, 0) with width 4 this is (0,
  // 2), so the band reaches from y -2 to 2.
  const Point side{(y1 - y2) / length * width / 2, (x2 - x1) / length * width / 2};
  fill_quad({{{x1 - side.x, y1 - side.y},
              {x2 - side.x, y2 - side.y},
              {x2 + side.x, y2 + side.y},
              {x1 + side.x, y1 + side.y}}},
            {shape_tint(start), shape_tint(end), shape_tint(end), shape_tint(start)});
}

void draw_circle(double x, double y, double radius, bool outline) {
  constexpr int segments = 32;
  // A filled circle has an inner radius of 0, where two corners of each quad meet in the middle
  // and leave a triangle. An outline is one unit thick, and is filled whole at a radius of 1 or
  // less.
  const double inner = outline ? std::max(radius - 1, 0.0) : 0;
  const auto point = [&](double distance, int segment) {
    const double direction = segment * 360.0 / segments;
    return Point{x + lengthdir_x(distance, direction), y + lengthdir_y(distance, direction)};
  };
  for (int segment = 0; segment < segments; ++segment) {
    fill_quad({point(inner, segment), point(radius, segment), point(radius, segment + 1), point(inner, segment + 1)},
              evenly(shape_tint(pen().colour)));
  }
}

void draw_primitive(PrimitiveKind kind, Sprite sprite, double frame, std::span<const Vertex> vertices) {
  const SpriteShape& shape = graphics().shape(sprite);
  if (shape.width == 0) return;
  const Patch& patch = graphics().patch(sprite, wrapped_frame(frame, shape.frames));
  const auto spot = [&](std::size_t i) {
    const auto& [x, y, u, v, colour, alpha] = vertices[i];
    // Vertices give texels as shares of the frame, which become pixels of it here: u 0.5 in a
    // sprite 64 wide is 32.
    return Spot{{x, y}, {u * shape.width, v * shape.height}, pen().tint(colour, alpha)};
  };
  // A list uses each vertex once, while other kinds share two with the next triangle. Five
  // vertices make one triangle as a list, with two left over, and three otherwise. Adding 2 on the
  // left avoids an unsigned wrap when there are fewer than two.
  for (std::size_t i = 0; i + 2 < vertices.size(); i += kind == pr_trianglelist ? 3 : 1) {
    add_triangle(graphics().canvas(), patch, {spot(i), spot(i + 1), spot(i + 2)});
  }
}

void display_set_gui_size(int width, int height) { graphics().set_gui_size(width, height); }
void display_set_vsync(bool enabled) { graphics().display().vsync = enabled; }
void set_cursor_sprite(Sprite sprite) { graphics().display().cursor = sprite; }
void set_notice_font(Font font) { graphics().display().noticeFont = font; }

void show_debug_overlay(bool shown) {
  // Showing it again makes a new overlay, so its count starts afresh.
  graphics().display().debugOverlay = shown ? std::optional(DebugOverlay()) : std::nullopt;
}

}  // namespace ixla
