/*
 * Keeps a stack of targets and records drawing into the topmost; popping a target publishes its
 * drawing as its surface's texture. A frame runs `begin_room`, `begin_gui`, `end_frame`: the
 * application surface is recorded and published, then drawn onto the screen, which is published
 * last. Sprites and fonts made at run time take the indices after the loaded ones.
 */
#include "platform/graphics/graphics.hpp"

#include <utility>

#include "platform/notices.hpp"

namespace ixla::engine {
namespace {

constexpr ViewArea whole_picture{0, 0, picture_width, picture_height};

}  // namespace

Graphics::Graphics(const Pictures& pictures) : pictures_(pictures), nextSprite_(pictures.sprite_count()) {
  // The bottom target has no surface and is never popped, so `canvas` has somewhere to record even
  // outside a frame.
  targets_.push_back({nullptr, Canvas(new_drawing({}), pen_, {})});
  for (int font = 0; font < pictures.font_count(); ++font) {
    add_font(Typeface(pictures.sheet(pictures.sheet_of(Font{font})), ' ', true, 1));
  }
  for (int shader = 0; shader < std::ssize(pictures.shaders()); ++shader) shaderSetups_.push_back({Shader{shader}});
}

void Graphics::begin_room(const ViewArea& view, Colour clear) {
  targets_.erase(targets_.begin() + 1, targets_.end());
  canvas().clear({});
  push_target(applicationSurface_, view);
  canvas().clear({clear.red, clear.green, clear.blue, 255});
}

// Popping first publishes the application surface; drawn onto the screen any earlier, it would
// show its previous texture.
void Graphics::begin_gui() {
  while (targets_.size() > 1) pop_target();
  push_target(screen_, whole_picture);
  if (display_.drawsApplicationSurface) draw_surface_ext(applicationSurface_, 0, 0, 1, 1, 0, c_white, 1);
  canvas().look_at(gui_area());
}

// Surfaces left open are popped down to the second target, which must be the screen that
// `begin_gui` pushed.
void Graphics::end_frame(Point pointer) {
  while (targets_.size() > 2) pop_target();
  // The overlay, notices and cursor start from a default pen instead of the game's, which is put
  // back afterwards.
  const Pen gamePen = std::exchange(pen_, {});
  canvas().look_at(gui_area());
  if (display_.debugOverlay) display_.debugOverlay->draw(frame());
  // As large as the game's own lettering.
  if (notices_ != nullptr) notices_->draw(display_.noticeFont, gui_width());
  canvas().look_at(whole_picture);
  draw_sprite(display_.cursor, 0, pointer.x, pointer.y);
  pen_ = gamePen;
  pop_target();
}

ViewArea Graphics::gui_area() const {
  return {0, 0, static_cast<double>(gui_width()), static_cast<double>(gui_height())};
}

void Graphics::set_gui_size(int width, int height) {
  display_.guiWidth = width;
  display_.guiHeight = height;
  for (Target& target : targets_) {
    if (target.surface == &screen_) target.canvas.look_at(gui_area());
  }
}

/// A drawing hands its buffer back when it dies, so a steady frame allocates next to nothing.
std::shared_ptr<Drawing> Graphics::new_drawing(const Surface& surface) {
  // The deleter shares ownership of the spare list, so a drawing may outlive this object. Clearing
  // keeps the buffer's capacity for the next drawing.
  const auto recycle = [spares = spareBuffers_](Drawing* dead) {
    const std::unique_ptr<Drawing> owned(dead);
    owned->quads.clear();
    spares->push_back(std::move(owned->quads));
  };
  std::shared_ptr<Drawing> drawing(new Drawing{surface.width, surface.height, surface.grain}, recycle);
  if (!spareBuffers_->empty()) {
    drawing->quads = std::move(spareBuffers_->back());
    spareBuffers_->pop_back();
  }
  return drawing;
}

void Graphics::push_target(Surface& surface, const ViewArea& view) {
  targets_.push_back({&surface, Canvas(new_drawing(surface), pen_, view)});
}

void Graphics::pop_target() {
  if (targets_.size() == 1) return;
  targets_.back().surface->texture = canvas().drawing();
  targets_.pop_back();
}

// A deleted runtime sprite gets the shape of a default `Sprite`, where `patch` would throw
// std::out_of_range.
const SpriteShape& Graphics::shape(Sprite sprite) const {
  if (sprite.index < pictures_.sprite_count()) return pictures_.shape(sprite);
  const auto found = runtimeSprites_.find(sprite.index);
  return found == runtimeSprites_.end() ? pictures_.shape({}) : found->second.shape;
}

const Patch& Graphics::patch(Sprite sprite, int frame) const {
  if (sprite.index < pictures_.sprite_count()) return pictures_.sheet(Pictures::sheet_of(sprite)).frames[frame];
  return runtimeSprites_.at(sprite.index).patch;
}

Sprite Graphics::add_sprite(const Surface& surface) {
  // A surface being drawn into has no up-to-date texture until it is popped, so the drawing so far
  // is copied; sharing it would let later drawing change the sprite.
  const bool isTarget = targets_.back().surface == &surface;
  const Texture shown = isTarget ? std::make_shared<const Drawing>(*canvas().drawing()) : surface.texture;
  const Box whole{0, 0, surface.width - 1, surface.height - 1};
  runtimeSprites_[nextSprite_] = {{.width = surface.width, .height = surface.height, .box = whole},
                                  {{shown}, shown ? whole : Box{}}};
  return {nextSprite_++};
}

const Typeface& Graphics::typeface() const {
  static constexpr Typeface blank;
  if (const auto chosen = typefaces_.find(pen_.font.index); chosen != typefaces_.end()) return chosen->second;
  // The map is ordered, so this is the lowest index left.
  return typefaces_.empty() ? blank : typefaces_.begin()->second;
}

Font Graphics::add_font(const Typeface& typeface) {
  typefaces_.emplace(nextFont_, typeface);
  return {nextFont_++};
}

void Graphics::delete_font(Font font) {
  // The constructor gave loaded fonts the indices below `font_count`; asking to delete one of
  // those does nothing.
  if (font.index >= pictures_.font_count()) typefaces_.erase(font.index);
}

}  // namespace ixla::engine
