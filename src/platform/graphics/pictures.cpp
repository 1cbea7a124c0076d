#include "platform/graphics/pictures.hpp"

#include "platform/graphics/atlas.hpp"
#include "platform/graphics/sprite_descriptions.hpp"

namespace ixla::engine {
namespace {

constexpr int font_columns = 16;
constexpr int font_rows = 6;

/// Small frames always go into the atlas; larger ones only while the whole sheet stays modest.
bool belongs_in_atlas(const Sheet& sheet) {
  constexpr int small_frame = 96 * 96;
  constexpr int modest_sheet = 360 * 360;
  if (std::max(sheet.width(), sheet.height()) > AtlasPacker::width / 2) return false;
  return sheet.width() * sheet.height() <= small_frame || sheet.file.width() * sheet.file.height() <= modest_sheet;
}

std::vector<bool> mask_of(const SpriteShape& shape, const Image& image) {
  std::vector<bool> mask;
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) mask.push_back(image.at(x, y).alpha > 0 && shape.box.overlaps({x, y, x, y}));
  }
  return mask;
}

std::string size_text(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace

Box Sheet::cell(int frame) const {
  const int left = frame % columns * width();
  const int top = frame / columns * height();
  return {left, top, left + width() - 1, top + height() - 1};
}

Pictures::Pictures(const Catalogue& catalogue) {
  AtlasPacker packer;
  packer.add(Image(1, 1, {255, 255, 255, 255}), white_);
  load_sprites(catalogue, packer);
  for (const auto& path : catalogue.locate(catalogue.backgrounds, {"backgrounds"}, ".png")) {
    add_sheet({PngFile(path)}, Margins::kept, packer);
  }
  load_fonts(catalogue, packer);
  atlas_ = std::move(packer).pack();
  for (const auto& path : catalogue.locate(catalogue.shaders, {"shaders"}, ".glsl")) {
    shaders_.push_back({path, read_asset(path)});
  }
}

void Pictures::load_sprites(const Catalogue& catalogue, AtlasPacker& packer) {
  const auto descriptions = read_sprite_descriptions(catalogue.folder / "sprites");
  for (const auto& path : catalogue.locate(catalogue.sprites, {"sprites"}, ".png")) {
    const auto found = descriptions.find(path.stem().string());
    if (found == descriptions.end()) throw AssetError(path, "is described in no sprites.toml");
    SpriteShape& shape = shapes_.emplace_back(found->second.shape);
    PngFile file(path);
    if (file.width() != shape.width * shape.frames || file.height() != shape.height) {
      throw AssetError(path, "is " + size_text(file.width(), file.height()) + ", but its description asks for " +
                                 size_text(shape.width * shape.frames, shape.height));
    }
    if (found->second.precise) shape.mask = mask_of(shape, file.decode());
    add_sheet({std::move(file), shape.frames}, Margins::trimmed, packer);
  }
}

void Pictures::load_fonts(const Catalogue& catalogue, AtlasPacker& packer) {
  firstFont_ = static_cast<int>(sheets_.size());
  for (const auto& path : catalogue.locate(catalogue.fonts, {"fonts"}, ".png")) {
    PngFile file(path);
    if (file.width() % font_columns != 0 || file.height() % font_rows != 0) {
      throw AssetError(path, "is not a grid of " + size_text(font_columns, font_rows) + " equal cells");
    }
    add_sheet({std::move(file), font_columns, font_rows}, Margins::trimmed, packer);
  }
}

void Pictures::add_sheet(Sheet sheet, Margins margins, AtlasPacker& packer) {
  const bool packed = belongs_in_atlas(sheet);
  const Image image = packed ? sheet.file.decode() : Image();
  sheet.frames.resize(sheet.columns * sheet.rows);
  for (int frame = 0; Patch & patch : sheet.frames) {
    if (packed) {
      const Box cell = sheet.cell(frame);
      const Box ink = margins == Margins::trimmed ? image.ink(cell) : cell;
      patch.ink = {ink.left - cell.left, ink.top - cell.top, ink.right - cell.left, ink.bottom - cell.top};
      if (!ink.is_empty()) packer.add(image.cut_out(ink), patch);
    } else {
      patch = {{.sheet = static_cast<int>(sheets_.size()), .frame = frame}, sheet.cell(0)};
    }
    ++frame;
  }
  sheets_.push_back(std::move(sheet));
}

}  // namespace ixla::engine
