/*
 * Writes the difference between two steps' hands as replay commands, one to a line, and nothing
 * for what stays the same.
 */
#include "playthrough/hands.hpp"

#include "platform/graphics/graphics.hpp"

namespace ixla::playthrough {
namespace {

std::string changeButton(const std::string& name, bool from, bool to) {
  return from == to ? "" : (to ? "press " : "release ") + name + '\n';
}

// An aim is a pixel of the room, while the resting place is a pixel of the picture, hence the two
// different commands.
std::string pointTo(std::optional<Aim> aim) {
  const auto [x, y] = aim.value_or(Aim{engine::picture_width / 2, engine::picture_height / 2});
  return (aim ? "aim " : "mouse ") + std::to_string(x) + ' ' + std::to_string(y) + '\n';
}

}  // namespace

std::string commandsBetween(const Hands& from, const Hands& to) {
  return routes::commandsBetween(from.keys, to.keys) + (from.aim == to.aim ? "" : pointTo(to.aim)) +
         changeButton("MouseLeft", from.fire, to.fire) + changeButton("E", from.kick, to.kick);
}

}  // namespace ixla::playthrough
