#include "platform/graphics/atlas.hpp"

#include <algorithm>

namespace ixla::engine {
namespace {

/// Each piece is framed by a copy of its own edge, so that no sample near the edge reads a neighbour.
constexpr int rim = 1;

void paste_with_rim(const Image& piece, Image& atlas, int left, int top) {
  for (int y = -rim; y < piece.height + rim; ++y) {
    const Pixel* row = &piece.at(0, std::clamp(y, 0, piece.height - 1));
    Pixel* out = &atlas.at(left - rim, top + y);
    out = std::fill_n(out, rim, row[0]);
    out = std::copy_n(row, piece.width, out);
    std::fill_n(out, rim, row[piece.width - 1]);
  }
}

}  // namespace

/// Gives every piece its place, and returns the height that they fill.
int AtlasPacker::arrange_on_shelves() {
  std::ranges::stable_sort(pieces_, std::greater{}, [](const Piece& piece) { return piece.pixels.height; });
  int x = width;
  int shelfTop = 0;
  int shelfBottom = 0;
  for (Piece& piece : pieces_) {
    if (x + piece.pixels.width + 2 * rim > width) {
      x = 0;
      shelfTop = shelfBottom;
      shelfBottom += piece.pixels.height + 2 * rim;
    }
    piece.x = x + rim;
    piece.y = shelfTop + rim;
    x += piece.pixels.width + 2 * rim;
  }
  return shelfBottom;
}

Image AtlasPacker::pack() && {
  Image atlas(width, arrange_on_shelves());
  const double across = atlas.width;
  const double down = atlas.height;
  for (const auto& [pixels, patch, x, y] : pieces_) {
    paste_with_rim(pixels, atlas, x, y);
    patch->texels = {x / across, y / down, (x + pixels.width) / across, (y + pixels.height) / down};
  }
  return atlas;
}

}  // namespace ixla::engine
