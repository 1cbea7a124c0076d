/*
 * Sheets are listed in a fixed order, sprites, then backgrounds, then fonts, because the index of
 * a sheet is worked out from the counts of those before it. Pixels are decoded only for precise
 * masks and for sheets that go into the atlas. The atlas comes after all the sheets are listed, as
 * its threads hold references into that list.
 */
#include "platform/graphics/pictures.hpp"

#include <atomic>
#include <future>

#include "platform/graphics/sprite_descriptions.hpp"
#include "platform/runtime/tiles.hpp"

namespace ixla::engine {
namespace {

constexpr int font_columns = 16;
constexpr int font_rows = 6;

/// Small frames always go into the atlas; larger ones only while the whole sheet stays modest.
bool belongs_in_atlas(const Sheet& sheet) {
  constexpr int small_frame = 128 * 128;
  constexpr int modest_sheet = 128 * 256;
  // A long thin strip is refused here, however small its area. Past this line, a frame of 200 by
  // 100 is over the small size, so it goes in alone (20000 pixels) but not as one of two (40000).
  if (std::max(sheet.width(), sheet.height()) > Atlas::width / 2) return false;
  return sheet.width() * sheet.height() <= small_frame || sheet.file.width() * sheet.file.height() <= modest_sheet;
}

// A tile counts as opaque until one pixel in it is not. Columns and rows too few for a whole tile
// at the right and bottom are left out.
Grid<char> opaque_tiles_of(const Image& set) {
  Grid<char> opaque(set.width / tile_size, set.height / tile_size, true);
  for (int y = 0; y < opaque.rows() * tile_size; ++y) {
    for (int x = 0; x < opaque.columns() * tile_size; ++x) {
      if (!set.at(x, y).is_opaque()) opaque(x / tile_size, y / tile_size) = false;
    }
  }
  return opaque;
}

/// Sets the sheet's frames, and returns the pixels of those that go into the atlas.
std::vector<Atlas::Piece> cut_into_frames(Sheet& sheet, int index) {
  // These patches point at the sheet itself, with the whole frame as ink, and stay so for a sheet
  // that is kept out of the atlas.
  for (int frame = 0; frame < sheet.columns * sheet.rows; ++frame) {
    sheet.frames.push_back({{.sheet = index, .frame = frame}, sheet.cell(0)});
  }
  if (!belongs_in_atlas(sheet)) return {};
  const Image image = sheet.file.decode();
  if (!sheet.trimmed) sheet.opaqueTiles = opaque_tiles_of(image);
  std::vector<Atlas::Piece> pieces;
  for (Patch& patch : sheet.frames) {
    const Box cell = sheet.cell(patch.source.frame);
    const Box ink = sheet.trimmed ? image.ink(cell) : cell;
    // The ink is moved from the file's pixels to the frame's: in a cell that begins at 64, ink
    // from 70 begins at 6. An empty box stays empty, and its frame adds no piece.
    patch = {.ink = {ink.left - cell.left, ink.top - cell.top, ink.right - cell.left, ink.bottom - cell.top}};
    if (!ink.is_empty()) pieces.push_back(Atlas::piece(image.cut_out(ink), patch));
  }
  return pieces;
}

// Only the first frame is read, so all frames of a sprite collide alike. The box of one pixel
// tests whether that pixel lies in the collision box.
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
  // Frames count along the rows: with 4 columns, frame 6 is in column 2 of row 1, both from 0.
  const int left = frame % columns * width();
  const int top = frame / columns * height();
  return {left, top, left + width() - 1, top + height() - 1};
}

Pictures::Pictures(const Catalogue& catalogue) {
  load_sprites(catalogue);
  for (const auto& path : catalogue.locate(catalogue.backgrounds, {"backgrounds"}, ".png")) {
    sheets_.push_back({.file = PngFile(path), .trimmed = false});
  }
  load_fonts(catalogue);
  fill_atlas();
  for (const auto& path : catalogue.locate(catalogue.shaders, {"shaders"}, ".glsl")) {
    shaders_.push_back({path, read_asset(path)});
  }
}

bool Pictures::is_opaque_tile(Background set, int left, int top) const {
  const Grid<char>& opaque = sheet(sheet_of(set)).opaqueTiles;
  const int column = left / tile_size;
  const int row = top / tile_size;
  return left % tile_size == 0 && top % tile_size == 0 && opaque.contains(column, row) && opaque(column, row);
}

void Pictures::load_sprites(const Catalogue& catalogue) {
  const auto descriptions = read_sprite_descriptions(catalogue.folder / "sprites");
  for (const auto& path : catalogue.locate(catalogue.sprites, {"sprites"}, ".png")) {
    const auto found = descriptions.find(path.stem().string());
    if (found == descriptions.end()) throw AssetError(path, "is described in no sprites.toml");
    SpriteShape& shape = shapes_.emplace_back(found->second.shape);
    PngFile file(path);
    // Four frames of 32 by 48 may come as 128 by 48 or, as a film, 32 by 192. A single frame
    // passes as a film, which gives the same grid.
    const bool isFilm = file.width() == shape.width && file.height() == shape.height * shape.frames;
    if (!isFilm && (file.width() != shape.width * shape.frames || file.height() != shape.height)) {
      throw AssetError(path, "is " + size_text(file.width(), file.height()) + ", but its description asks for " +
                                 size_text(shape.width * shape.frames, shape.height));
    }
    if (found->second.precise) shape.mask = mask_of(shape, file.decode());
    // The file is moved away here, so its size and pixels must be used before.
    sheets_.push_back({std::move(file), isFilm ? 1 : shape.frames, isFilm ? shape.frames : 1});
  }
}

void Pictures::load_fonts(const Catalogue& catalogue) {
  // Right only once all sprites and backgrounds are in the list.
  firstFont_ = static_cast<int>(sheets_.size());
  for (const auto& path : catalogue.locate(catalogue.fonts, {"fonts"}, ".png")) {
    PngFile file(path);
    if (file.width() % font_columns != 0 || file.height() % font_rows != 0) {
      throw AssetError(path, "is not a grid of " + size_text(font_columns, font_rows) + " equal cells");
    }
    sheets_.push_back({std::move(file), font_columns, font_rows});
  }
}

/// Decoding is most of the time that the game takes to start, so several threads share the sheets.
void Pictures::fill_atlas() {
  constexpr int threads = 4;
  std::vector<std::vector<Atlas::Piece>> cuttings(sheets_.size());
  std::atomic<int> next = 0;
  const auto work = [&] {
    // The atomic counter hands a sheet to one thread only, and that thread writes only the sheet's
    // own slot, so no lock is needed.
    for (int index = next++; index < std::ssize(sheets_); index = next++) {
      cuttings[index] = cut_into_frames(sheets_[index], index);
    }
  };
  std::array<std::future<void>, threads> workers;
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // This rethrows what a thread threw. The futures are declared last, so on the way out they wait
  // for their threads before the data those use is gone.
  for (auto& worker : workers) worker.get();

  std::vector<Atlas::Piece> pieces{Atlas::piece(Image(1, 1, {255, 255, 255, 255}), white_)};
  // Joined in the order of the sheets, whichever thread finished first.
  for (auto& cut : cuttings) std::ranges::move(cut, std::back_inserter(pieces));
  atlas_ = Atlas(std::move(pieces));
}

}  // namespace ixla::engine
