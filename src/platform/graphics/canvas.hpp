#pragma once

#include <array>
#include <memory>
#include <span>

#include "platform/graphics/draw.hpp"
#include "platform/graphics/drawing.hpp"
#include "platform/graphics/text.hpp"
#include "platform/runtime/numbers.hpp"

namespace ixla::engine {

/// The part of a space that fills a picture; the space appears turned by `angle` about the middle.
struct ViewArea {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double angle = 0;
};

/// The settings that last from one draw call to the next.
struct Pen {
  Colour colour = c_white;
  double alpha = 1;
  BlendMode blend = bm_normal;
  bool interpolated = false;
  Font font;
  Alignment alignment = fa_left;
  std::shared_ptr<const ShaderSetup> shader;

  /// The tint of a corner in this pen's blend mode.
  Pixel tint(Colour shade, double opacity) const {
    Pixel pixel{shade.red, shade.green, shade.blue, 255};
    if (opacity < 1) {
      pixel.alpha = static_cast<std::uint8_t>(std::max(opacity, 0.0) * 255 + 0.5);
      pixel = premultiplied(pixel);
    }
    if (blend == bm_add) pixel.alpha = 0;
    return pixel;
  }
};

/// Clockwise from the top left.
using Tints = std::array<Pixel, 4>;

constexpr Tints evenly(Pixel tint) { return {tint, tint, tint, tint}; }

/// A corner of a shape, in the space that is being drawn in.
struct Spot {
  Point place;
  Point texel;
  Pixel tint;
};

/// Records shapes into one Drawing, leaving out those that cannot be seen.
class Canvas {
 public:
  Canvas(std::shared_ptr<Drawing> drawing, const Pen& pen, const ViewArea& view);

  const std::shared_ptr<Drawing>& drawing() const { return drawing_; }
  void look_at(const ViewArea& view);
  /// Holds all that can be seen.
  const Area& sight() const { return sight_; }
  bool can_see(std::span<const Spot> shape) const;

  void clear(Pixel backdrop);
  /// Cuts what has been drawn down to these parts, as all else will be covered. It must all be plain rectangles.
  void keep_only(std::span<const Area> parts);
  /// An upright rectangle; edges given in the wrong order mirror it.
  void add_rectangle(const Source& source, const Area& place, const Area& texels, const Tints& tints);
  void add_quad(const Source& source, const std::array<Spot, 4>& spots);
  /// A frame with its point `origin` at `place`, scaled and turned about it.
  void add_patch(const Patch& patch, Point origin, Point place, Point scale, double angle, Pixel tint);

 private:
  bool can_see(const Area& area) const;
  /// Where an area lies in a picture that is not tilted, in whole pixels.
  Area in_picture(const Area& area) const;
  Quad& next_quad(const Source& source);

  std::shared_ptr<Drawing> drawing_;
  const Pen* pen_;
  Area sight_;
  bool tilted_ = false;
  // Where the space's origin lies in the picture, and how far one unit along each axis leads.
  Point origin_;
  Point across_;
  Point down_;
};

}  // namespace ixla::engine
