// What the game costs with its renderer. All but the first need a display.

#include <benchmark/benchmark.h>

#include "bench/scenes.hpp"
#include "level/room_setup.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/graphics/window.hpp"
#include "session/scene.hpp"

namespace ixla {
namespace {

using namespace engine;

/// A frame of nothing but translucent pictures that fill it.
Texture plainPasses(int count) {
  Surface surface = surface_create(picture_width, picture_height);
  surface_set_target(surface);
  draw_clear_alpha(c_black, 1);
  for (int i = 0; i < count; ++i) draw_background_tiled_ext(spr_bg_ui_MenuBG, 0, 0, 1, 1, c_white, 0.5, false, false);
  surface_reset_target();
  return surface.texture;
}

/// Reading a frame back is no part of showing it, so what an empty one costs is taken off both sides.
void busyFrame(benchmark::State& state) {
  Session session;
  Camera camera(gameAssets().pictures);
  const auto render = [&](const Texture& frame) {
    Stopwatch watch;
    camera.take(frame);
    return watch.lap();
  };
  enterRoom(gs01_spawnCenter);
  session.step(120);
  global.playerLocked = true;

  Random dice;
  const auto spawn = [&](const char* object) {
    const Point place{global.pX + dice.between(-200, 200), global.pY - dice.between(20, 100)};
    instance_create(floor(place.x), floor(place.y), *find_type(object));
  };
  double fight = 0;
  double ninePasses = 0;
  int drawCalls = 0;
  render(session.engine().graphics.frame());
  render(plainPasses(1));
  for (int frame = 0; [[maybe_unused]] auto _ : state) {
    spawn(frame % 2 == 0 ? "obj_fx_bullet_plasma" : "obj_fx_bulletTrail");
    if (frame++ % 15 == 0)
      std::ranges::for_each(std::array{"obj_enemy_kadaver", "obj_fx_bulletRox", "obj_fx_xplosionMed"}, spawn);
    session.step();
    const double readBack = render(plainPasses(0));
    fight += render(session.engine().graphics.frame()) - readBack;
    drawCalls = std::max(drawCalls, camera.draw_calls());
    ninePasses += render(plainPasses(9)) - readBack;
  }
  state.counters["frame_ms"] = {fight, benchmark::Counter::kAvgIterations};
  state.counters["nine_passes_ms"] = {ninePasses, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = fight / ninePasses;
  state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(busyFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

/// Counts the steps of a stretch of real time, after a warm-up, and then ends the game.
struct StepCounter : Object<StepCounter> {
  static constexpr ObjectInfo info{.name = "StepCounter", .persistent = true};
  static constexpr int warmUp = 30;

  int steps = -warmUp;
  double start = 0;
  double stepsPerSecond = 0;

  void beginStep() override {
    if (steps++ <= 0) start = get_timer();
    const double seconds = (get_timer() - start) / 1e6;
    if (seconds < 8) return;
    stepsPerSecond = (steps - 1) / seconds;
    game_end();
  }
};

void pace(benchmark::State& state, Room paced, bool vsync) {
  for ([[maybe_unused]] auto _ : state) {
    const TemporaryFolder saves;
    Window window("Ixla", gameAssets().pictures);
    SystemClock clock;
    Engine game(gameAssets(), setUpRoom, clock, {.saveFolder = saves.path()});
    enterRoom(paced);
    global.playerLocked = true;
    display_set_vsync(vsync);
    const auto& counter = instance_create<StepCounter>(0, 0);
    game.run(window);
    state.counters["steps_per_second"] = counter.stepsPerSecond;
  }
}
BENCHMARK_CAPTURE(pace, stage_vsync, gs01_spawnCenter, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pace, stage_free, gs01_spawnCenter, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pace, menu_vsync, men_Main, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pace, menu_free, men_Main, false)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ixla
