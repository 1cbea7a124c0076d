#pragma once

#include "support/game_test.hpp"

namespace ixla {

/// An arena to place the level's objects in.
class LevelTest : public ArenaTest {
 protected:
  /// Makes an instance the way a room does that places it.
  static Instance& place(std::string_view object, double x, double y, std::vector<Settings::Entry> entries = {}) {
    Instance& placed = spawn(object, x, y);
    Settings settings(std::move(entries));
    placed.configure(settings);
    EXPECT_TRUE(settings.unread().empty());
    placed.roomStart();
    return placed;
  }

  static Instance& placeOnPlayer(std::string_view object, std::vector<Settings::Entry> entries = {}) {
    return place(object, player().x, player().y, std::move(entries));
  }
};

}  // namespace ixla
