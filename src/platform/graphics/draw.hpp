#pragma once

#include <span>

#include "platform/graphics/colour.hpp"
#include "platform/graphics/sprite.hpp"

namespace ixla {

// Drawing only records; nothing here needs a window. Colour, alpha and blend mode last until they are set again.

enum BlendMode { bm_normal, bm_add };

void draw_set_colour(Colour colour);
Colour draw_get_color();
/// Applies to whatever is drawn without an alpha of its own.
void draw_set_alpha(double alpha);
void draw_set_blend_mode(BlendMode mode);
/// Whether pictures are smoothed when they are scaled, as light needs; at first they keep their hard pixels.
void texture_set_interpolation(bool enabled);

/// A frame number is floored and wraps round at both ends. "No sprite" draws nothing.
void draw_sprite(Sprite sprite, double frame, double x, double y);
void draw_sprite_ext(Sprite sprite, double frame, double x, double y, double xscale, double yscale, double angle,
                     Colour colour, double alpha);

/// Draws tiles, so it is always opaque, whatever alpha is set.
void draw_background_part(Background background, int left, int top, int width, int height, double x, double y);
/// Repeats the picture across all that can be seen, along the chosen axes.
void draw_background_tiled_ext(Background background, double x, double y, double xscale, double yscale, Colour colour,
                               double alpha, bool across = true, bool down = true);

/// Both corners belong to the rectangle, and may be given in either order.
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
void draw_rectangle_colour(double x1, double y1, double x2, double y2, Colour topLeft, Colour topRight,
                           Colour bottomRight, Colour bottomLeft, bool outline);
void draw_line_width_colour(double x1, double y1, double x2, double y2, double width, Colour start, Colour end);
void draw_circle(double x, double y, double radius, bool outline);

enum PrimitiveKind { pr_trianglelist, pr_trianglestrip };

struct Vertex {
  double x = 0;
  double y = 0;
  double u = 0;  ///< From 0 to 1 across the sprite's frame.
  double v = 0;
  Colour colour = c_white;
  double alpha = 1;
};

/// Triangles textured with one frame of a sprite.
void draw_primitive(PrimitiveKind kind, Sprite sprite, double frame, std::span<const Vertex> vertices);

/// The size of the space in which Draw GUI handlers draw; it is stretched over the whole picture.
void display_set_gui_size(int width, int height);
void display_set_vsync(bool enabled);
/// The sprite drawn at the pointer in place of the system's cursor; "no sprite" brings that back.
void set_cursor_sprite(Sprite sprite);
/// The lettering of what the engine shows the player over the game, such as that progress is not being kept.
void set_notice_font(Font font);
/// Shows the step rate and the draw calls in a corner.
void show_debug_overlay(bool shown);

}  // namespace ixla
