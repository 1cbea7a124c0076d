#pragma once

#include <span>
#include <vector>

#include "platform/graphics/drawing.hpp"

namespace ixla::engine {

/// Many small pictures laid out in one texture, so that they can be drawn in one call.
class Atlas {
 public:
  static constexpr int width = 2048;

  struct Piece {
    Image pixels;
    Patch* patch = nullptr;  ///< Is told its texels when the atlas is laid out.
    int x = 0;
    int y = 0;
  };

  /// Frames the pixels with a copy of their own edge, so that no sample near the edge reads a neighbour.
  static Piece piece(const Image& pixels, Patch& patch);

  Atlas() = default;
  explicit Atlas(std::vector<Piece> pieces);

  int height() const { return height_; }
  std::span<const Piece> pieces() const { return pieces_; }

 private:
  void arrange_on_shelves();

  std::vector<Piece> pieces_;
  int height_ = 0;
};

}  // namespace ixla::engine
