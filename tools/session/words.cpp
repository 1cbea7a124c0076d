/*
 * Turns rooms, places and object types into words, and looks rooms and types up by name, throwing
 * when a name is unknown.
 */
#include "session/words.hpp"

#include "platform/runtime/strings.hpp"
#include "session/session.hpp"

namespace ixla {

std::string nameOf(Room room) { return std::string(gameAssets().catalogue.rooms[room.index]); }

// The two coordinates with a space between, x first.
std::string nameOf(Point place) { return string(place.x) + ' ' + string(place.y); }

Room roomNamed(std::string_view name) {
  const Room named{engine::index_of(gameAssets().catalogue.rooms, name)};
  // A name that is not in the catalogue gives a Room that tests as false.
  if (!named) throw std::runtime_error("unknown room " + std::string(name));
  return named;
}

const ObjectType& objectNamed(std::string_view name) {
  const ObjectType* type = engine::find_type(name);
  if (type == nullptr) throw std::runtime_error("unknown object " + std::string(name));
  return *type;
}

}  // namespace ixla
