#pragma once

#include <gmock/gmock.h>

#include "platform/engine.hpp"
#include "platform/picture_assets.hpp"
#include "platform/platform.hpp"

namespace ixla::engine {

/// The real engine with two small rooms, for objects that the tests bring themselves.
class SmallGame : public testing::Test {
 public:
  static constexpr Sprite square{3};  ///< 16x16 with four frames.
  static constexpr Sprite ramp{4};    ///< 16x16; only its lower right quarter collides.
  static constexpr Room first{0};
  static constexpr Room second{1};

  /// What the objects did, as words.
  static inline std::string log;
  static void note(std::string_view word) { (log += log.empty() ? "" : " ") += word; }

 protected:
  SmallGame() {
    files.write("sprites/more/sprites.toml",
                "square = { size = [16, 16], frames = 4 }\nramp = { size = [16, 16], precise = true }\n");
    files.paint("sprites/more/square.png", 64, 16, {{{0, 0, 63, 15}, white}});
    files.paint("sprites/more/ramp.png", 16, 16, {{{8, 8, 15, 15}, white}});
    files.write("backgrounds/tiles.toml", "[ground]\nr = [0, 0]\ng = [1, 0]\n");
    files.write("rooms/marks.toml", "");
    files.write("rooms/first.toml", "size = [2000, 1000]\nspeed = 60\nview = { size = [480, 270] }\n");
    describeSecondRoom("");
  }

  void describeSecondRoom(const std::string& contents) const {
    files.write("rooms/second.toml", "size = [480, 270]\nspeed = 30\n" + contents);
  }

  void launch() {
    Catalogue catalogue = files.catalogue();
    catalogue.sprites.insert(catalogue.sprites.end(), {"square", "ramp"});
    catalogue.rooms = {"first", "second"};
    assets.emplace(catalogue);
    game.emplace(
        *assets, [](Room) { note("code"); }, clock, RunOptions{.saveFolder = saves.path()});
    log.clear();
  }

  /// Runs steps, and returns what was noted since the last call.
  std::string step(int count = 1) {
    for (int i = 0; i < count; ++i) game->step();
    return std::exchange(log, {});
  }

  PictureAssets files;
  std::optional<Assets> assets;
  SimulatedClock clock;
  TemporaryFolder saves;
  std::optional<Engine> game;
};

}  // namespace ixla::engine
