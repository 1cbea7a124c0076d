#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "player/ixla.hpp"

namespace ixla {

class Session;

namespace engine {
class Input;
class TemporaryFolder;
}  // namespace engine

/// The real game, freshly launched with an empty save folder.
class GameTest : public testing::Test {
 protected:
  /// The top of the arena's floor, and the height of a player standing on it.
  static constexpr int floorY = 400;
  static constexpr int standingY = floorY - 6;

  GameTest();
  ~GameTest() override;

  /// Runs replay commands, separated by semicolons or line breaks, and returns what they print.
  std::string play(std::string commands);
  void step(int count = 1);

  /// Steps until `done` holds, and returns how many steps that took; -1 if `limit` were not enough.
  template <class Condition>
  int stepsUntil(Condition done, int limit = 600) {
    for (int steps = 0; steps <= limit; ++steps, step()) {
      if (done()) return steps;
    }
    return -1;
  }

  int stepsUntilDeath(int limit = 600);
  int stepsUntilThereIs(std::string_view object, int limit = 600);

  /// An empty room of 2048 x 540 with a floor. The player stands on it at `playerX`, facing right and ready to fire.
  void arena(double playerX = 400);
  /// Fills the cells from (left, top) up to (right, bottom), in pixels, with ground.
  static void ground(int left, int top, int right, int bottom);
  /// From the top of the arena to its floor.
  static void wall(int left) { ground(left, 0, left + tile_size, floorY); }
  /// Fails the test if there is none.
  static obj_ixla& player();
  static void hurt(Instance& victim, double damage);

  // These reach objects by name, as room files do.

  static Instances<Instance> all(std::string_view object);
  static int count(std::string_view object) { return all(object).count(); }
  /// The oldest instance. Fails the test if there is none.
  static Instance& first(std::string_view object);
  static Instance& spawn(std::string_view object, double x, double y);
  /// How many instances there are of all objects together.
  static int population() { return with(every_object).count(); }

  /// The times on a leaderboard, best first.
  static std::vector<int> scoresOn(const std::string& board);

  /// Ends the game and launches it again on the same save folder.
  void relaunch(bool withLoopbackSound = false);
  std::filesystem::path saveFolder() const;
  Session& session() { return *running; }
  /// For what replays cannot say, such as the gamepad.
  engine::Input& input();

 private:
  std::unique_ptr<engine::TemporaryFolder> saves;
  std::unique_ptr<Session> running;
};

/// The game in the arena.
class ArenaTest : public GameTest {
 protected:
  ArenaTest() { arena(); }

  /// A fresh game in a fresh arena.
  void startOver();
};

}  // namespace ixla
