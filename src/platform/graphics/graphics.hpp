#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/current.hpp"
#include "platform/graphics/canvas.hpp"
#include "platform/graphics/debug_overlay.hpp"
#include "platform/graphics/pictures.hpp"
#include "platform/graphics/typeface.hpp"

namespace ixla::engine {

class Notices;

inline constexpr int picture_width = 960;
inline constexpr int picture_height = 540;

/// What the game has asked of the display.
struct DisplaySettings {
  int guiWidth = picture_width;
  int guiHeight = picture_height;
  bool vsync = true;
  bool drawsApplicationSurface = true;
  Sprite cursor;
  /// The lettering of what the engine shows the player over the game.
  Font noticeFont;
  std::optional<DebugOverlay> debugOverlay;
};

/// Records what the game draws, frame by frame. It needs no GPU: a Window or a Camera renders the frames it wants.
class Graphics : public Current<Graphics> {
 public:
  explicit Graphics(const Pictures& pictures);

  /// Starts the application surface; drops a frame that a room change left unfinished.
  void begin_room(const ViewArea& view, Colour clear);
  /// Finishes the application surface and starts the screen.
  void begin_gui();
  /// Over every frame from now on, beneath the cursor.
  void show(const Notices& notices) { notices_ = &notices; }
  /// Draws the notices and the cursor sprite at the pointer, in the picture's pixels, and publishes the frame.
  void end_frame(Point pointer);
  /// The last finished frame; empty before the first.
  Texture frame() const { return screen_.texture; }

  int gui_width() const { return display_.guiWidth; }
  int gui_height() const { return display_.guiHeight; }
  bool vsync() const { return display_.vsync; }
  bool shows_cursor_sprite() const { return static_cast<bool>(display_.cursor); }
  /// How many sprites made while the game runs are still alive.
  int runtime_sprite_count() const { return static_cast<int>(runtimeSprites_.size()); }

  // The rest serves the game's drawing functions.

  const Pictures& pictures() const { return pictures_; }
  Pen& pen() { return pen_; }
  const DisplaySettings& display() const { return display_; }
  DisplaySettings& display() { return display_; }
  void set_gui_size(int width, int height);

  /// Where drawing goes now; outside a frame and a surface, nowhere.
  Canvas& canvas() { return targets_.back().canvas; }
  void push_target(Surface& surface, const ViewArea& view);
  void pop_target();
  const Surface& application_surface() const { return applicationSurface_; }

  const SpriteShape& shape(Sprite sprite) const;
  /// A frame of the sprite, which must be one that `shape` counts.
  const Patch& patch(Sprite sprite, int frame) const;
  Sprite add_sprite(const Surface& surface);
  void delete_sprite(Sprite sprite) { runtimeSprites_.erase(sprite.index); }

  /// The pen's font, or else the first.
  const Typeface& typeface() const;
  Font add_font(const Typeface& typeface);
  void delete_font(Font font);

  ShaderSetup& shader_setup(Shader shader) { return shaderSetups_[shader.index]; }

 private:
  struct Target {
    Surface* surface;
    Canvas canvas;
  };
  struct RuntimeSprite {
    SpriteShape shape;
    Patch patch;
  };
  using SpareBuffers = std::vector<std::vector<Quad>>;

  std::shared_ptr<Drawing> new_drawing(const Surface& surface);
  ViewArea gui_area() const;

  const Pictures& pictures_;
  const Notices* notices_ = nullptr;
  Pen pen_;
  DisplaySettings display_;
  std::shared_ptr<SpareBuffers> spareBuffers_ = std::make_shared<SpareBuffers>();
  std::vector<Target> targets_;  ///< A stack, whose bottom is the target that shows nothing.
  Surface applicationSurface_ = surface_create(picture_width, picture_height);
  Surface screen_ = surface_create(picture_width, picture_height);
  std::map<int, RuntimeSprite> runtimeSprites_;
  int nextSprite_;
  std::map<int, Typeface> typefaces_;
  int nextFont_ = 0;
  std::vector<ShaderSetup> shaderSetups_;
};

}  // namespace ixla::engine
