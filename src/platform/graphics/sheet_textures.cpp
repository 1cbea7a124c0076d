/*
 * Textures for one row of frames per sheet are filled from a decoder that only moves forward.
 * Sheets are loaded on first use, and the oldest are dropped when the pixel budget is exceeded.
 */
#include "platform/graphics/sheet_textures.hpp"

#include <algorithm>

namespace ixla::engine {
namespace {

constexpr long pixel_budget = 2'500'000;
constexpr int band_height = 32;

}  // namespace

SheetTextures::Row::Row(const Sheet& sheet) : sheet_(sheet) {
  while (std::ssize(frames_) < sheet.columns) frames_.push_back({GlTexture(sheet.width(), sheet.height())});
}

const SheetTextures::Frame& SheetTextures::Row::frame(int frame) {
  const int wanted = frame / sheet_.columns;
  // Going back to an earlier row, as a looping film does, starts the file again from the top. With
  // 4 columns, frame 9 needs row 2, so rows 0 to 2 are decoded.
  if (!decoder_ || wanted < row_) {
    decoder_.emplace(sheet_.file);
    row_ = -1;
  }
  for (; row_ < wanted; ++row_) decode_next();
  return frames_[frame % sheet_.columns];
}

void SheetTextures::Row::decode_next() {
  for (Frame& frame : frames_) {
    frame.opaque = true;
    frame.ink = {};
  }
  for (int top = 0; top < sheet_.height(); top += band_height) {
    // A frame 100 high takes bands of 32, 32, 32 and 4, so no band reaches into the next row.
    const Image band = decoder_->next(std::min(band_height, sheet_.height() - top));
    for (int column = 0; auto& [texture, opaque, ink] : frames_) {
      const Box cell = sheet_.cell(column++);
      const Image part = band.cut_out({cell.left, 0, cell.right, band.height - 1});
      texture.paste(part, 0, top);
      ink.add_band(part, top);
      opaque = opaque && std::ranges::all_of(part.pixels, [](Pixel pixel) { return pixel.is_opaque(); });
    }
  }
}

const SheetTextures::Frame& SheetTextures::frame(int sheet, int frame) {
  if (!loaded_.contains(sheet)) make_room(pixels_of(sheet));
  Row& row = loaded_.try_emplace(sheet, pictures_.sheet(sheet)).first->second;
  row.lastUse = now_;
  return row.frame(frame);
}

long SheetTextures::pixels_of(int sheet) const {
  // The full width but one frame's height, as only one row is held.
  return long{pictures_.sheet(sheet).file.width()} * pictures_.sheet(sheet).height();
}

/// What the last frame showed stays, over the budget if need be: this frame is likely to show it too.
void SheetTextures::make_room(long pixels) {
  for (const auto& [sheet, loaded] : loaded_) pixels += pixels_of(sheet);
  while (pixels > pixel_budget && !loaded_.empty()) {
    const auto oldest = std::ranges::min_element(loaded_, {}, [](const auto& entry) { return entry.second.lastUse; });
    // The oldest was used in this frame or the last, so all the others were too.
    if (oldest->second.lastUse >= now_ - 1) return;
    pixels -= pixels_of(oldest->first);
    loaded_.erase(oldest);
  }
}

}  // namespace ixla::engine
