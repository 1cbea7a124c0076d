/*
 * Runs the engine step by step on a simulated clock, feeding it the pointer before each step and
 * calling the afterStep hook behind it. Pictures are taken from the last frame on request.
 */
#include "session/session.hpp"

#include "level/room_setup.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/runtime/view.hpp"
#include "resources/catalogue.hpp"

namespace ixla {

const engine::Assets& gameAssets() {
  static const engine::Assets assets(gameCatalogue());
  return assets;
}

std::filesystem::path sourceFolder() { return std::filesystem::canonical(engine::find_assets_folder()).parent_path(); }

// The engine is given the clock and the save path, so both members must be declared before it.
Session::Session(const std::filesystem::path& saveFolder, engine::AudioOutput audio)
    : temporarySaves(saveFolder.empty() ? std::make_unique<engine::TemporaryFolder>() : nullptr),
      game(gameAssets(), setUpRoom, clock,
           {.saveFolder = temporarySaves ? temporarySaves->path() : saveFolder, .audio = audio}) {}

Session::~Session() = default;

void Session::step(int count) {
  // Fewer than `count` steps run when the world ends on the way.
  for (int i = 0; i < count && !game.world.is_ending(); ++i) {
    // Worked out anew each step, as a moving view shifts the pixel under a room point.
    if (aim) game.input.move_pointer(engine::room_to_picture(*aim));
    // The clock counts microseconds: 0.05 seconds adds 50,000.
    if (secondsPerStep > 0) clock.sleep_until(clock.now() + secondsPerStep * 1e6);
    game.step();
    if (afterStep) afterStep();
  }
}

void Session::seed(std::uint64_t seed) {
  game.options.seed = seed;
  randomize();
}

void Session::pointAt(Point pixel) {
  // A point still aimed at would pull the pointer back at the next step.
  aim.reset();
  game.input.move_pointer(pixel);
}

engine::Image Session::photograph() {
  if (!camera) camera = std::make_unique<engine::Camera>(gameAssets().pictures);
  return camera->take(game.graphics.frame());
}

}  // namespace ixla
