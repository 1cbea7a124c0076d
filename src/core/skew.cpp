/*
 * Draws a sprite as a sheared quad by working out its four corners itself. Each corner is measured
 * from the sprite's origin, sheared, scaled, turned and only then moved to x, y, so the origin
 * stays put.
 */
#include "core/skew.hpp"

namespace ixla {

void scr_DrawSpriteSkewExt(Sprite sprite, double frame, double x, double y, double xscale, double yscale,
                           double rotation, Colour colour, double alpha, double xskew, double yskew) {
  const double cosine = std::cos(degtorad(rotation));
  const double sine = std::sin(degtorad(rotation));
  const SpriteShape& shape = sprite_shape(sprite);
  const auto corner = [&](double u, double v) {
    const double across = u * shape.width - sprite_get_xoffset(sprite);
    const double down = v * shape.height - sprite_get_yoffset(sprite);
    // For a sprite 32 high with its origin halfway down and an xskew of 8, the top edge moves 4 to
    // the right and the bottom edge 4 to the left.
    const double lx = (across - down / shape.height * xskew) * xscale;
    const double ly = (down + across / shape.width * yskew) * yscale;
    return Vertex{x + lx * cosine - ly * sine, y + lx * sine + ly * cosine, u, v, colour, alpha};
  };
  // A strip needs this zigzag order, or the two triangles would not fill the quad.
  draw_primitive(pr_trianglestrip, sprite, frame, std::array{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
}

void scr_DrawSpriteSkew(const Instance& self, Sprite sprite, double frame, double x, double y, double xskew,
                        double yskew) {
  scr_DrawSpriteSkewExt(sprite, frame, x, y, self.image_xscale, self.image_yscale, self.image_angle, self.image_blend,
                        self.image_alpha, xskew, yskew);
}

}  // namespace ixla
