/*
 * Turns the game's calls on surfaces, runtime sprites and shaders into work on the current
 * Graphics. A surface is a target between surface_set_target and the matching reset, and is drawn
 * later through its texture. Uniforms and samplers gather in one setup per shader inside Graphics,
 * while the pen holds a snapshot of the setup that drawing uses.
 */
#include "platform/graphics/surface.hpp"

#include <utility>

#include "platform/graphics/graphics.hpp"

namespace ixla {

using namespace engine;

namespace {

/// What has been drawn keeps the inputs that it was drawn with, so a shader in use takes a fresh copy of them.
void apply_inputs(Shader shader) {
  const auto& active = Graphics::current().pen().shader;
  if (active && active->shader == shader) shader_set(shader);
}

}  // namespace

const Surface& application_surface() { return Graphics::current().application_surface(); }

void application_surface_draw_enable(bool enabled) { Graphics::current().display().drawsApplicationSurface = enabled; }

void surface_set_target(Surface& surface) {
  Graphics::current().push_target(surface,
                                  {0, 0, static_cast<double>(surface.width), static_cast<double>(surface.height)});
}

void surface_reset_target() { Graphics::current().pop_target(); }

void draw_clear_alpha(Colour colour, double alpha) { Graphics::current().canvas().clear(Pen().tint(colour, alpha)); }

void draw_surface_ext(const Surface& surface, double x, double y, double xscale, double yscale, double angle,
                      Colour colour, double alpha) {
  // A surface that was never drawn into has no texture, so there is nothing to record.
  if (!surface.texture) return;
  Graphics& graphics = Graphics::current();
  // The box names its last column and row, so a surface 320 wide spans 0 to 319.
  const Patch patch{{surface.texture}, {0, 0, surface.width - 1, surface.height - 1}};
  graphics.canvas().add_patch(patch, {}, {x, y}, {xscale, yscale}, angle, graphics.pen().tint(colour, alpha));
}

// The source is left empty, so only one of the two destructors deletes the sprite.
OwnedSprite::OwnedSprite(OwnedSprite&& other) noexcept : sprite_(std::exchange(other.sprite_, {})) {}

OwnedSprite& OwnedSprite::operator=(OwnedSprite&& other) noexcept {
  // The old sprite ends up in the temporary and is deleted on return; assigning an object to
  // itself gives it its own sprite back.
  OwnedSprite taken(std::move(other));
  std::swap(sprite_, taken.sprite_);
  return *this;
}

OwnedSprite::~OwnedSprite() {
  if (sprite_) Graphics::current().delete_sprite(sprite_);
}

OwnedSprite sprite_create_from_surface(const Surface& surface) {
  return OwnedSprite(Graphics::current().add_sprite(surface));
}

void shader_set_uniform_f(ShaderInput uniform, double value) {
  Graphics::current().shader_setup(uniform.shader).uniforms[uniform.name] = static_cast<float>(value);
  apply_inputs(uniform.shader);
}

void texture_set_stage(ShaderInput sampler, Texture texture) {
  Graphics::current().shader_setup(sampler.shader).samplers[sampler.name] = std::move(texture);
  apply_inputs(sampler.shader);
}

void shader_set(Shader shader) {
  Graphics& graphics = Graphics::current();
  // The pen gets a copy, so later changes to the setup leave it alone until the shader is set
  // again.
  graphics.pen().shader = std::make_shared<const ShaderSetup>(graphics.shader_setup(shader));
}

void shader_reset() { Graphics::current().pen().shader.reset(); }

}  // namespace ixla
