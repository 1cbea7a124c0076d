#pragma once

#include <span>
#include <vector>

#include "platform/graphics/drawing.hpp"

namespace ixla::engine {

/// Where a large picture is not transparent, as a few boxes: a clear sky costs as much to draw as a full one.
class Ink {
 public:
  /// Takes in the rows of the picture that begin at `top`.
  void add_band(const Image& band, int top);
  /// The same pixels from less area: upright quads are cut down to the boxes.
  std::vector<Quad> trim(std::span<const Quad> quads) const;

 private:
  std::vector<Box> boxes_;
  double width_ = 0;
  double height_ = 0;
};

}  // namespace ixla::engine
