/*
 * Packs framed pictures onto shelves in a texture of fixed width, then tells each Patch its place
 * as shares of the whole texture. The shares need the final height, so they are worked out once
 * the last shelf is laid. The patches are written through pointers and must stay where they are
 * until then.
 */
#include "platform/graphics/atlas.hpp"

#include <algorithm>

namespace ixla::engine {
namespace {

constexpr int rim = 1;

}  // namespace

Atlas::Piece Atlas::piece(const Image& pixels, Patch& patch) {
  Image framed(pixels.width + 2 * rim, pixels.height + 2 * rim);
  Pixel* out = framed.pixels.data();
  for (int y = -rim; y < pixels.height + rim; ++y) {
    const Pixel* row = &pixels.at(0, std::clamp(y, 0, pixels.height - 1));
    out = std::fill_n(out, rim, row[0]);
    out = std::copy_n(row, pixels.width, out);
    out = std::fill_n(out, rim, row[pixels.width - 1]);
  }
  return {std::move(framed), &patch};
}

Atlas::Atlas(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {
  arrange_on_shelves();
  const double across = width;
  const double down = height_;
  for (const auto& [pixels, patch, x, y] : pieces_) {
    patch->texels = {(x + rim) / across, (y + rim) / down, (x + pixels.width - rim) / across,
                     (y + pixels.height - rim) / down};
  }
}

void Atlas::arrange_on_shelves() {
  // With the tallest first, the piece that opens a shelf sets its height and the later ones fit
  // under it.
  std::ranges::stable_sort(pieces_, std::greater{}, [](const Piece& piece) { return piece.pixels.height; });
  int x = width;
  int shelf = 0;
  for (Piece& piece : pieces_) {
    if (x + piece.pixels.width > width) {
      x = 0;
      shelf = height_;
      height_ += piece.pixels.height;
    }
    piece.x = x;
    piece.y = shelf;
    x += piece.pixels.width;
  }
}

}  // namespace ixla::engine
