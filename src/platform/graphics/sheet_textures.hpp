#pragma once

#include <map>
#include <vector>

#include "platform/graphics/gl_objects.hpp"
#include "platform/graphics/pictures.hpp"

namespace ixla::engine {

/// The textures of the pictures that are drawn from outside the atlas. Each is decoded when it is first drawn, and
/// the longest unused make way for it: all at once they would outweigh the rest of the game.
class SheetTextures {
 public:
  struct Frame {
    GlTexture texture;
    bool opaque;
  };

  explicit SheetTextures(const Pictures& pictures) : pictures_(pictures) {}

  void begin_frame() { ++now_; }
  const Frame& frame(int sheet, int frame);

 private:
  struct Loaded {
    std::vector<Frame> frames;
    long lastUse = 0;
  };

  long pixels_of(int sheet) const;
  void make_room(long pixels);

  const Pictures& pictures_;
  std::map<int, Loaded> loaded_;
  long now_ = 0;
};

}  // namespace ixla::engine
