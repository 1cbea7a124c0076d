#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/graphics/gl_objects.hpp"
#include "platform/graphics/ink.hpp"
#include "platform/graphics/pictures.hpp"

namespace ixla::engine {

/// The textures of the pictures that are drawn from outside the atlas. Each is decoded when it is first drawn, and
/// the longest unused make way for it: all at once they would outweigh the rest of the game.
class SheetTextures {
 public:
  struct Frame {
    GlTexture texture;
    bool opaque = false;
    Ink ink;
  };

  explicit SheetTextures(const Pictures& pictures) : pictures_(pictures) {}

  void begin_frame() { ++now_; }
  const Frame& frame(int sheet, int frame);

 private:
  /// Holds one row of a sheet's frames at a time, so a film is decoded as it plays and takes the room of one frame.
  class Row {
   public:
    explicit Row(const Sheet& sheet);

    const Frame& frame(int frame);

    long lastUse = 0;

   private:
    void decode_next();

    const Sheet& sheet_;
    std::optional<PngDecoder> decoder_;
    std::vector<Frame> frames_;
    int row_ = -1;
  };

  long pixels_of(int sheet) const;
  void make_room(long pixels);

  const Pictures& pictures_;
  std::map<int, Row> loaded_;
  long now_ = 0;
};

}  // namespace ixla::engine
