#include "platform/engine.hpp"

#include <ostream>

#include "platform/graphics/window.hpp"
#include "platform/runtime/strings.hpp"

namespace ixla {
namespace engine {

Assets::Assets(Catalogue names)
    : catalogue(std::move(names)), pictures(catalogue), sounds(catalogue), rooms(load_rooms(catalogue, pictures)) {}

Engine::Engine(const Assets& assets, RoomCode roomCode, Clock& clock, const RunOptions& runOptions)
    : options(runOptions),
      notices(clock),
      storage(options.saveFolder),
      dice(options.seed),
      pacer(clock),
      graphics(assets.pictures),
      mixer(assets.sounds, clock, options.audio),
      world(assets.rooms, roomCode) {
  graphics.show(notices);
  // Until the mouse moves, the view should not lean towards a corner.
  input.move_pointer({picture_width / 2.0, picture_height / 2.0});
  world.settle();
}

void Engine::step() {
  pacer.wait(room_speed());
  run_step();
}

void Engine::run_step() {
  input.begin_step();
  world.step();
  mixer.update();
  // So that a game started on the save folder once its lock was removed or replaced is kept out, even where this one
  // saves nothing meanwhile, and what could not be saved is saved soon after it can be.
  if (const double now = pacer.clock().now(); now >= nextHoldCheck_) {
    storage.look();
    nextHoldCheck_ = now + hold_check_period;
  }
}

void Engine::run(Window& window) {
  // A slow display or renderer costs frames rather than speed, but never so many that the picture stands still.
  constexpr int most_frames_skipped = 3;
  int skipped = most_frames_skipped;
  while (!world.is_ending()) {
    pacer.wait(room_speed());
    if (!window.poll(input)) break;
    run_step();
    if (pacer.is_behind() && skipped < most_frames_skipped) {
      ++skipped;
    } else {
      skipped = 0;
      window.present(graphics);
    }
  }
  world.finish();
}

}  // namespace engine

using engine::Engine;

double get_timer() { return Engine::current().pacer.clock().now(); }
double delta_time() { return Engine::current().pacer.delta(); }
void stall(double milliseconds) { Engine::current().pacer.clock().sleep_until(get_timer() + milliseconds * 1000); }

void randomize() { Engine::current().dice = Random(Engine::current().options.seed); }
double random(double limit) { return random_range(0, limit); }
double random_range(double a, double b) { return Engine::current().dice.between(a, b); }
int irandom_range(int a, int b) { return Engine::current().dice.whole(a, b); }

void show_debug_message(std::string_view line) {
  if (std::ostream* output = Engine::current().options.debugOutput) *output << line << '\n';
}

}  // namespace ixla
