/*
 * Entries from every sprites.toml below a folder are merged into one map from sprite name to
 * shape. A name may appear only once across all of them, since a picture is matched by its file
 * name alone, not its folder.
 */
#include "platform/graphics/sprite_descriptions.hpp"

#include "platform/toml_file.hpp"

namespace ixla::engine {
namespace {

SpriteDescription read_description(const toml::table& entry) {
  reject_unknown_keys(entry, {"size", "origin", "frames", "box", "precise"});
  const auto [width, height] = as_wholes<2>(required(entry, "size"), 1);
  // Unless the entry has a box, the whole frame collides: 16 by 16 gives 0, 0, 15, 15.
  SpriteShape shape{.width = width, .height = height, .box = {0, 0, width - 1, height - 1}};
  if (const toml::node* frames = entry.get("frames")) shape.frames = as_whole(*frames, 1);
  if (const toml::node* origin = entry.get("origin")) {
    const auto [x, y] = as_wholes<2>(*origin);
    shape.xoffset = x;
    shape.yoffset = y;
  }
  if (const toml::node* box = entry.get("box")) {
    const auto [left, top, right, bottom] = as_wholes<4>(*box);
    shape.box = {left, top, right, bottom};
    // Edges are inclusive, so 3, 3, 3, 3 is one pixel and passes, while 3, 3, 2, 3 is rejected.
    if (shape.box.is_empty()) reject(*box, "the box is empty");
  }
  return {shape, entry.contains("precise") && as_flag(entry.at("precise"))};
}

}  // namespace

std::map<std::string, SpriteDescription> read_sprite_descriptions(const std::filesystem::path& folder) {
  std::map<std::string, SpriteDescription> descriptions;
  // With an error code, a folder that cannot be opened yields no files instead of an exception,
  // and the map stays empty.
  std::error_code unreadable;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder, unreadable)) {
    if (file.path().filename() != "sprites.toml") continue;
    const toml::table entries = read_toml(file.path());
    for (const auto& [key, entry] : entries) {
      const std::string name(key.str());
      if (descriptions.contains(name)) reject(entry, name + " is described twice");
      descriptions[name] = read_description(as_table(entry));
    }
  }
  return descriptions;
}

}  // namespace ixla::engine
