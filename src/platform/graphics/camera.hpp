#pragma once

#include <memory>

#include "platform/graphics/image.hpp"
#include "platform/graphics/surface.hpp"

namespace ixla::engine {

class Pictures;

/// Renders frames into images, with the window's renderer but without a display.
class Camera {
 public:
  /// Throws std::runtime_error without OpenGL 3.3, or for a shader that does not compile.
  explicit Camera(const Pictures& pictures);
  ~Camera();

  /// The frame, or any surface, as it looks over black.
  Image take(const Texture& frame);
  /// How many draw calls the last picture took.
  int draw_calls() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace ixla::engine
