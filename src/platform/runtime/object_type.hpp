#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/resource.hpp"

namespace ixla {

class Instance;

/// What every instance of an object starts with. Nothing here is inherited from the parent.
struct ObjectInfo {
  std::string_view name;
  Sprite sprite;
  Sprite mask;  ///< Collides in place of the sprite.
  float depth = 0;
  bool visible = true;
  bool solid = false;       ///< Whether bouncing instances rebound from it.
  bool persistent = false;  ///< Whether it goes along into the next room.
  /// Never moves and has no events but Create, Destroy and Draw, so that a room can hold thousands at no cost.
  bool fixed = false;
};

struct ObjectType {
  ObjectInfo info;
  const ObjectType* parent = nullptr;
  std::unique_ptr<Instance> (*make)() = nullptr;

  // The world's instances of this type and its descendants, oldest first.
  mutable std::vector<Instance*> instances;
  mutable std::vector<Instance*> movable;

  /// Whether this is `ancestor` or descends from it.
  bool is(const ObjectType& ancestor) const {
    for (const ObjectType* type = this; type != nullptr; type = type->parent) {
      if (type == &ancestor) return true;
    }
    return false;
  }
};

/// The ancestor of all objects.
inline constinit ObjectType every_object{.info = {.name = "all"}};

namespace engine {

template <class T>
constexpr ObjectType describe();

void register_type(const ObjectType& type);
/// A registered type, or null.
const ObjectType* find_type(std::string_view name);

}  // namespace engine

template <class T>
inline constinit ObjectType object_type = engine::describe<T>();

template <class T>
constexpr ObjectType engine::describe() {
  static_assert(std::is_same_v<typename T::Self, T>, "only a class declared with Object<> is an object type");
  const ObjectType* parent = &every_object;
  if constexpr (!std::is_same_v<typename T::ParentObject, Instance>) parent = &object_type<typename T::ParentObject>;
  return {
      .info = T::info, .parent = parent, .make = []() -> std::unique_ptr<Instance> { return std::make_unique<T>(); }};
}

/// Makes objects known by name, to room files and the replay runner. A source file lists its own in one of these.
template <class... Objects>
struct ObjectTypes {
  ObjectTypes() { (engine::register_type(object_type<Objects>), ...); }
};

}  // namespace ixla
