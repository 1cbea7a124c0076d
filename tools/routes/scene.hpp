#pragma once

#include <string>

#include "routes/course.hpp"
#include "routes/ways.hpp"

namespace ixla {
class Session;
}

namespace ixla::routes {

enum class Doors { shut, removed };

/// The running game, brought to where a way begins: enemies gone, cutscenes over, the body at rest on the ground.
class Scene {
 public:
  /// Throws a std::runtime_error if the body never gets to stand.
  Scene(Session& running, const Way& way, Doors doors);

  /// The replay commands that did it.
  const std::string& commands() const { return script; }

 private:
  void play(const std::string& lines);
  void removeDisturbances(const Goal& goal, Doors doors);
  void placeAt(const Start& start);
  void waitUntilStanding();

  Session& session;
  Room room;
  std::string script;
};

/// Throws a std::runtime_error if there is none.
Runner& findBody();
/// A course through the running room that leads to any of `goals`, and keeps off the other ways out.
Course courseTo(const std::vector<Goal>& goals);

bool hasDoors(Room room);

}  // namespace ixla::routes
