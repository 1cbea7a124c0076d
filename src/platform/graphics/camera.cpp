/*
 * Keeps an offscreen context together with the renderer that draws in it, and makes that context
 * current before reading a frame.
 */
#include "platform/graphics/camera.hpp"

#include "platform/graphics/gl_context.hpp"
#include "platform/graphics/renderer.hpp"

namespace ixla::engine {

struct Camera::Parts {
  explicit Parts(const Pictures& pictures) : context("", GlContext::Display::offscreen), renderer(pictures) {}

  GlContext context;
  Renderer renderer;
};

Camera::Camera(const Pictures& pictures) : parts_(std::make_unique<Parts>(pictures)) {}

// The renderer is destroyed right after this, before its context, and needs that context to be
// current.
Camera::~Camera() { parts_->context.make_current(); }

Image Camera::take(const Texture& frame) {
  parts_->context.make_current();
  return parts_->renderer.read(frame);
}

int Camera::draw_calls() const { return parts_->renderer.draw_calls(); }

}  // namespace ixla::engine
