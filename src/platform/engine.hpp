#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <vector>

#include "platform/audio/mixer.hpp"
#include "platform/audio/sounds.hpp"
#include "platform/catalogue.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/graphics/pictures.hpp"
#include "platform/input/input_state.hpp"
#include "platform/notices.hpp"
#include "platform/online/local_online.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/storage.hpp"

namespace ixla::engine {

class Window;

/// All that is loaded from the assets folder. It never changes, and any number of runs can share it.
struct Assets {
  /// Throws AssetError.
  explicit Assets(Catalogue names);

  Catalogue catalogue;
  Pictures pictures;
  Sounds sounds;
  std::vector<RoomPlan> rooms;
};

struct RunOptions {
  std::filesystem::path saveFolder;
  std::uint64_t seed = 1;
  AudioOutput audio = AudioOutput::none;
  std::ostream* debugOutput = nullptr;
};

/// One run of a game. It enters the first room as it is made; one exists at a time.
class Engine : public Current<Engine> {
 public:
  Engine(const Assets& assets, RoomCode roomCode, Clock& clock, const RunOptions& runOptions);

  /// Waits until a step is due, and runs it.
  void step();
  /// Plays in the window until it is closed or the game ends itself.
  void run(Window& window);

  RunOptions options;
  /// Before the storage, which speaks through them.
  Notices notices;
  /// Before the rest, so that a game refused its save folder opens nothing else.
  Storage storage;
  Random dice;
  Pacer pacer;
  Input input;
  Graphics graphics;
  Mixer mixer;
  LocalOnline online;
  /// The last, so that its instances end while the services they hold on to are still there.
  World world;

 private:
  /// How often, in microseconds, the storage is asked to see that its folder is still held and to save what it could
  /// not.
  static constexpr double hold_check_period = 1e6;

  void run_step();

  double nextHoldCheck_ = 0;
};

}  // namespace ixla::engine
