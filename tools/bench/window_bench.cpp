// What the game costs with its renderer. All of it needs a display.

#include <benchmark/benchmark.h>

#include "bench/figures.hpp"
#include "bench/scenes.hpp"
#include "core/global.hpp"
#include "level/room_setup.hpp"
#include "platform/application.hpp"
#include "platform/graphics/camera.hpp"
#include "resources/catalogue.hpp"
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

/// One step's worth of a fight round the player: a dozen enemies in sight, a stream of shots, four blasts a second.
void stirUpFight(Random& dice, int step) {
  const auto nearPlayer = [&] { return Point{global.pX + dice.between(-200, 200), global.pY - dice.between(20, 100)}; };
  const auto spawn = [&](const char* object) {
    const Point place = nearPlayer();
    instance_create(floor(place.x), floor(place.y), *find_type(object));
  };
  global.playerLocked = true;
  if (step < 8) spawn("obj_enemy_kadaver");
  keepAlive("obj_enemy_hoverMine", 4, nearPlayer);
  spawn(step % 2 == 0 ? "obj_fx_bullet_plasma" : "obj_fx_bulletTrail");
  if (step % 15 == 0)
    std::ranges::for_each(std::array{"obj_enemy_kadaver", "obj_fx_bulletRox", "obj_fx_xplosionMed"}, spawn);
}

struct FightCost {
  double frame = 0;
  double ninePasses = 0;
  int drawCalls = 0;

  double ratio() const { return frame / ninePasses; }
};

/// A frame is its step and its rendering. Reading it back is no part of showing it, so what an empty one costs is
/// taken off both sides.
FightCost measureFight(Room arena, Camera& camera) {
  constexpr int frames = 150;
  Session session;
  const auto render = [&](const Texture& frame) {
    Stopwatch watch;
    camera.take(frame);
    return watch.lap();
  };
  enterRoom(arena);
  global.playerLocked = true;
  session.step(120);
  render(session.engine().graphics.frame());
  render(plainPasses(1));

  Random dice;
  FightCost cost;
  for (int frame = 0; frame < frames; ++frame) {
    stirUpFight(dice, frame);
    Stopwatch watch;
    session.step();
    const double step = watch.lap();
    const double readBack = render(plainPasses(0));
    cost.frame += (step + render(session.engine().graphics.frame()) - readBack) / frames;
    cost.drawCalls = std::max(cost.drawCalls, camera.draw_calls());
    cost.ninePasses += (render(plainPasses(9)) - readBack) / frames;
  }
  return cost;
}

/// The worst of four fights, each in the room of its stage that has the most to draw.
void busyFrame(benchmark::State& state) {
  // A camera that came first would keep SDL off the display for the benchmarks that follow.
  const GlContext display("Ixla", GlContext::Display::real);
  Camera camera(gameAssets().pictures);
  std::vector<FightCost> fights;
  for ([[maybe_unused]] auto _ : state) {
    for (const Room arena : {rm_sc01_01, gs01_spawnCenter, rm_sc02_top01, rm_sc03_sector02})
      fights.push_back(measureFight(arena, camera));
  }
  const FightCost worst = std::ranges::max(fights, {}, &FightCost::ratio);
  state.counters["frame_ms"] = worst.frame;
  state.counters["nine_passes_ms"] = worst.ninePasses;
  noteFigure("a frame of a busy fight", std::ranges::max(fights, {}, &FightCost::drawCalls).drawCalls, "calls", "40");
  noteFigure("a frame of a busy fight, against nine plain passes", worst.ratio(), "times", "1.5");
}
BENCHMARK(busyFrame)->Iterations(1)->Unit(benchmark::kSecond);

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
    Application game("Ixla", gameCatalogue(), setUpRoom, {.saveFolder = saves.path(), .audio = AudioOutput::device});
    enterRoom(paced);
    global.playerLocked = true;
    display_set_vsync(vsync);
    const auto& counter = instance_create<StepCounter>(0, 0);
    game.run();
    noteFigure(std::string(paced == men_Main ? "pace in a menu" : "pace in a stage") +
                   (vsync ? ", vsync asked for" : ", no vsync"),
               counter.stepsPerSecond, "steps/s", std::to_string(room_speed()) + " within 0.5 %");
  }
}
BENCHMARK_CAPTURE(pace, stage_vsync, gs01_spawnCenter, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pace, stage_free, gs01_spawnCenter, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pace, menu_vsync, men_Main, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pace, menu_free, men_Main, false)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace ixla
