#include "platform/graphics/sheet_textures.hpp"

#include <algorithm>

namespace ixla::engine {
namespace {

constexpr long pixel_budget = 3'500'000;

std::vector<SheetTextures::Frame> upload(const Sheet& sheet) {
  constexpr int band_rows = 32;
  std::vector<SheetTextures::Frame> frames;
  while (frames.size() < sheet.frames.size()) frames.push_back({GlTexture(sheet.width(), sheet.height()), true});
  sheet.file.decode(band_rows, [&](const Image& band, int top) {
    for (int frame = 0; auto& [texture, opaque] : frames) {
      const Box cell = sheet.cell(frame++);
      const Box part{cell.left, std::max(cell.top - top, 0), cell.right, std::min(cell.bottom - top, band.height - 1)};
      if (part.is_empty()) continue;
      const Image rows = band.cut_out(part);
      texture.paste(rows, 0, top + part.top - cell.top);
      opaque = opaque && std::ranges::all_of(rows.pixels, [](Pixel pixel) { return pixel.is_opaque(); });
    }
  });
  return frames;
}

}  // namespace

const SheetTextures::Frame& SheetTextures::frame(int sheet, int frame) {
  if (!loaded_.contains(sheet)) {
    make_room(pixels_of(sheet));
    loaded_[sheet] = {upload(pictures_.sheet(sheet))};
  }
  Loaded& loaded = loaded_.at(sheet);
  loaded.lastUse = now_;
  return loaded.frames[frame];
}

long SheetTextures::pixels_of(int sheet) const {
  const PngFile& file = pictures_.sheet(sheet).file;
  return long{file.width()} * file.height();
}

/// What the last frame showed stays, over the budget if need be: this frame is likely to show it too.
void SheetTextures::make_room(long pixels) {
  for (const auto& [sheet, loaded] : loaded_) pixels += pixels_of(sheet);
  while (pixels > pixel_budget && !loaded_.empty()) {
    const auto oldest = std::ranges::min_element(loaded_, {}, [](const auto& entry) { return entry.second.lastUse; });
    if (oldest->second.lastUse >= now_ - 1) return;
    pixels -= pixels_of(oldest->first);
    loaded_.erase(oldest);
  }
}

}  // namespace ixla::engine
