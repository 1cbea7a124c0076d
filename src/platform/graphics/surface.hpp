#pragma once

#include <memory>
#include <string_view>

#include "platform/graphics/colour.hpp"
#include "platform/resource.hpp"

namespace ixla {

namespace engine {
struct Drawing;
}

/// What a surface showed at one moment. It never changes, and lives as long as anything refers to it.
using Texture = std::shared_ptr<const engine::Drawing>;

/// A picture to draw into. It is kept as the list of what was drawn, so it cannot be lost and needs no freeing.
struct Surface {
  int width = 0;
  int height = 0;
  int grain = 1;    ///< A soft picture is rendered in squares of this many pixels a side, at a fraction of the cost.
  Texture texture;  ///< Empty until the surface has been drawn into.
};

inline Surface surface_create(int width, int height, int grain = 1) { return {width, height, grain, {}}; }
inline Texture surface_get_texture(const Surface& surface) { return surface.texture; }

/// The room as the view last showed it, at the size of the game's picture.
const Surface& application_surface();
/// Whether the application surface is put on the screen by itself, before the Draw GUI handlers.
void application_surface_draw_enable(bool enabled);

/// Starts the surface afresh, transparent; until the matching reset, drawing goes to it, in its own pixels.
void surface_set_target(Surface& surface);
void surface_reset_target();
void draw_clear_alpha(Colour colour, double alpha);

void draw_surface_ext(const Surface& surface, double x, double y, double xscale, double yscale, double angle,
                      Colour colour, double alpha);

/// A sprite made while the game runs; it is deleted with this object.
class OwnedSprite {
 public:
  OwnedSprite() = default;
  explicit OwnedSprite(Sprite sprite) : sprite_(sprite) {}
  OwnedSprite(OwnedSprite&& other) noexcept;
  OwnedSprite& operator=(OwnedSprite&& other) noexcept;
  ~OwnedSprite();

  Sprite get() const { return sprite_; }

 private:
  Sprite sprite_;
};

/// One frame, the whole surface, with its origin at the top left.
OwnedSprite sprite_create_from_surface(const Surface& surface);

/// Uniforms and samplers are named by literals, and keep their values until they are set again.
struct ShaderInput {
  Shader shader;
  std::string_view name;
};

constexpr ShaderInput shader_get_uniform(Shader shader, std::string_view name) { return {shader, name}; }
constexpr ShaderInput shader_get_sampler_index(Shader shader, std::string_view name) { return {shader, name}; }
void shader_set_uniform_f(ShaderInput uniform, double value);
void texture_set_stage(ShaderInput sampler, Texture texture);
void shader_set(Shader shader);
void shader_reset();

}  // namespace ixla
