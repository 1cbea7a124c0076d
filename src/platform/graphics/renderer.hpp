#pragma once

#include <list>
#include <span>
#include <vector>

#include "platform/graphics/gl_objects.hpp"
#include "platform/graphics/sheet_textures.hpp"

namespace ixla::engine {

/// Where the picture lies in a window: as large as fits, in its own shape, in the middle.
Box fit_picture(int windowWidth, int windowHeight);

/// Plays drawings with OpenGL, in the context that is current.
class Renderer {
 public:
  explicit Renderer(const Pictures& pictures);

  /// Fills a window's framebuffer, which has the given size, with the frame between black bars.
  void show(const Texture& frame, unsigned framebuffer, int width, int height);
  /// The frame as it looks over black.
  Image read(const Texture& frame);
  /// Those of the last frame shown or read; surfaces that were still at hand took none.
  int draw_calls() const { return drawCalls_; }

 private:
  /// A target holds a drawing's pixels for as long as the drawing lives, and then serves another of its size.
  struct Rendered {
    GlTarget target;
    std::weak_ptr<const Drawing> drawing;
  };
  /// Textures have their top row first, a window its bottom row.
  enum class Rows { downwards, upwards };

  void begin_frame();
  const GlTarget& render(const Texture& drawing);
  Rendered& free_target(int width, int height);
  void render_sources(const Drawing& drawing);
  void play(const Drawing& drawing, Rows rows);
  void upload(std::span<const Quad> quads);
  const GlProgram& use_shader(const ShaderSetup* setup);
  bool is_opaque(const Batch& batch, std::span<const Quad> quads);
  bool needs_clearing(const Drawing& drawing);
  void bind_source(const Batch& batch);
  void draw_quads(std::span<const Quad> quads);
  void enlarge(const Texture& frame, const Box& place);

  GlProgram plain_;
  GlProgram enlarging_;
  std::vector<GlProgram> programs_;
  GlTexture atlas_;
  GlTexture nothing_;
  SheetTextures sheets_;
  std::list<Rendered> rendered_;
  GlName layout_;
  GlName corners_;
  GlName indices_;
  std::size_t indexedQuads_ = 0;
  int drawCalls_ = 0;
};

}  // namespace ixla::engine
