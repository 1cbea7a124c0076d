/*
 * Boxes gathered band by band as a picture is decoded later cut down the quads that draw it; the
 * last band must be the lowest, since it sets the height.
 */
#include "platform/graphics/ink.hpp"

#include "platform/graphics/cutting.hpp"

namespace ixla::engine {

void Ink::add_band(const Image& band, int top) {
  constexpr int cell_width = 32;
  width_ = band.width;
  height_ = top + band.height;
  gather_runs(boxes_, {0, top, band.width - 1, top + band.height - 1}, cell_width, [&](const Box& cell) {
    return !band.ink({cell.left, 0, cell.right, band.height - 1}).is_empty();
  });
}

std::vector<Quad> Ink::trim(std::span<const Quad> quads) const {
  std::vector<Quad> trimmed;
  for (const Quad& quad : quads) {
    if (!can_be_cut(quad)) {
      trimmed.push_back(quad);
      continue;
    }
    for (const auto [left, top, right, bottom] : boxes_) {
      // A box includes its last texel, hence the + 1: columns 0 to 31 of 64 become 0 to 0.5.
      const Area texels{left / width_, top / height_, (right + 1) / width_, (bottom + 1) / height_};
      if (const auto part = cut_to_texels(quad, texels)) trimmed.push_back(*part);
    }
  }
  return trimmed;
}

}  // namespace ixla::engine
