#pragma once

#include <vector>

#include "platform/graphics/drawing.hpp"

namespace ixla::engine {

/// Packs many small pictures into one, so that they can be drawn in one call.
class AtlasPacker {
 public:
  static constexpr int width = 2048;

  /// Takes the pixels of `patch`, which must stay where it is until `pack` has told it its texels.
  void add(Image pixels, Patch& patch) { pieces_.push_back({std::move(pixels), &patch}); }
  Image pack() &&;

 private:
  struct Piece {
    Image pixels;
    Patch* patch = nullptr;
    int x = 0;
    int y = 0;
  };

  int arrange_on_shelves();

  std::vector<Piece> pieces_;
};

}  // namespace ixla::engine
