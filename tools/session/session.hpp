#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/engine.hpp"

namespace ixla {

namespace engine {
class Camera;
struct Image;
}  // namespace engine

/// The game's assets, loaded at first use.
const engine::Assets& gameAssets();
inline const engine::RoomPlan& planOf(Room room) { return gameAssets().rooms[room.index]; }
/// The top of the source tree that the assets lie in.
std::filesystem::path sourceFolder();

/// One run of the real game, from its first room, without a window and as fast as the machine goes.
class Session {
 public:
  /// Without a save folder, it saves into a temporary one.
  explicit Session(const std::filesystem::path& saveFolder = {}, engine::AudioOutput audio = engine::AudioOutput::none);
  ~Session();

  /// Called after every step, if it is set.
  std::function<void()> afterStep;
  /// When set, each step takes this many seconds of real time, as on a machine too slow for the room's speed.
  double secondsPerStep = 0;

  void step(int count = 1);
  void seed(std::uint64_t seed);

  /// Puts the pointer on a pixel of the picture.
  void pointAt(Point pixel);
  /// Keeps the pointer on a point of the room.
  void aimAt(Point point) { aim = point; }

  /// The last finished frame, through the real renderer.
  engine::Image photograph();

  engine::Engine& engine() { return game; }

 private:
  std::unique_ptr<engine::TemporaryFolder> temporarySaves;
  engine::SimulatedClock clock;
  engine::Engine game;
  std::unique_ptr<engine::Camera> camera;
  std::optional<Point> aim;
};

}  // namespace ixla
