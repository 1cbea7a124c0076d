#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/graphics/sprite.hpp"

namespace ixla::engine {

struct SpriteDescription {
  SpriteShape shape;  ///< Without a mask, which comes from the picture.
  bool precise = false;
};

/// By name, the sprites of every sprites.toml at any depth in `folder`. Throws an AssetError for a wrong entry.
std::map<std::string, SpriteDescription> read_sprite_descriptions(const std::filesystem::path& folder);

}  // namespace ixla::engine
