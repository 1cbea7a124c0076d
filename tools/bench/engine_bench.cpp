// What the game's logic costs, without rendering.

#include <benchmark/benchmark.h>

#include "bench/figures.hpp"
#include "bench/scenes.hpp"
#include "enemies/hover_mine.hpp"
#include "player/ixla.hpp"
#include "session/scene.hpp"
#include "world/materials.hpp"

namespace ixla {
namespace {

/// Fills a room with this many blocks and tiles, and returns points among them.
std::vector<Point> fillCells(int count) {
  // 125 columns by 64 rows make the 8,000 cells. Block 8,000 gives 8000 / 125 = 64, and 64 % 64 =
  // 0, so filling starts again at the top row.
  constexpr int columns = 125;
  enterRoom(in01_spawn);
  clearRoom();
  for (int i = 0; i < count; ++i) {
    // The room has 8,000 cells, so the last blocks go into cells that have one already.
    const int cx = i % columns;
    const int cy = i / columns % 64;
    instance_create<obj_sol_Block>(cx * tile_size, cy * tile_size);
    scr_makeTile(cx, cy, 0, concrete);
  }
  Random dice;
  std::vector<Point> points(1024);
  // The height follows the filled rows so that points fall among the blocks: 100 blocks fill less
  // than one row and give y = 0, while 10,000 are capped at 63 * 16 = 1008.
  for (Point& point : points)
    point = {dice.between(0, 1500), dice.between(0, std::min(count / columns, 63) * tile_size)};
  return points;
}

void collisionQuery(benchmark::State& state) {
  const Session session;
  // The points are drawn before the timed loop, so that choosing them costs the measurement
  // nothing.
  const auto points = fillCells(static_cast<int>(state.range()));
  const auto& probe = instance_create<obj_par_Entity>(0, 0);
  for (std::size_t i = 0; [[maybe_unused]] auto _ : state) {
    const auto [x, y] = points[i++ % points.size()];
    // The result is otherwise unused, and without DoNotOptimize the compiler could drop the query.
    benchmark::DoNotOptimize(probe.place_meeting<obj_par_Solid>(x, y));
  }
}
BENCHMARK(collisionQuery)->ArgName("blocks")->Arg(100)->Arg(10'000);

void tileLookUp(benchmark::State& state) {
  const Session session;
  const auto points = fillCells(static_cast<int>(state.range()));
  for (std::size_t i = 0; [[maybe_unused]] auto _ : state) {
    const auto [x, y] = points[i++ % points.size()];
    // Uses the same points and fill as collisionQuery, so the two costs can be compared at equal
    // counts.
    benchmark::DoNotOptimize(tile_layer_find(mainLayer, x, y));
  }
}
BENCHMARK(tileLookUp)->ArgName("blocks")->Arg(100)->Arg(10'000);

void playthroughStep(benchmark::State& state) {
  std::vector<double> times;
  for ([[maybe_unused]] auto _ : state) {
    Session session;
    Stopwatch watch;
    // Each step of the playthrough adds one time, so a single iteration is enough for a mean and a
    // percentile.
    session.afterStep = [&] { times.push_back(watch.lap()); };
    playThrough(session);
  }
  state.counters["steps"] = static_cast<double>(times.size());
  noteFigure("a step of the playthrough, mean", mean(times), "ms", "0.2");
  noteFigure("a step of the playthrough, 99th percentile", percentile(times, 99), "ms", "1");
}
BENCHMARK(playthroughStep)->Iterations(1)->Unit(benchmark::kMillisecond);

struct CrowdCost {
  double step = 0;
  // Mean number of fliers per step that have left their starting height. Twenty fliers away from
  // it in all 1,000 steps add up to 20.
  double fliersOnPaths = 0;
};

/// Ten walkers to each flier, around a player who cannot die. The fliers must find the way over a wall to reach it.
CrowdCost measureCrowd(int walkers) {
  constexpr int floorY = 400;
  constexpr int startY = floorY - 40;
  constexpr int steps = 1000;
  Session session;
  enterRoom(gs01_spawnCenter);
  clearRoom();
  fillWithGround({0, floorY, room_width() - 1, floorY + 15});
  // Walls one tile wide and 128 pixels high stand at both ends of the room and at x = 928. The
  // player waits at x = 1000, right of the middle wall, and the fliers start at 860 to 910, left
  // of it.
  for (const int x : {0, 928, room_width() - tile_size}) fillWithGround({x, 272, x + 15, floorY - 1});
  moveTo(*instance_first<obj_ixla>(), {1000, floorY - 6});
  session.step();
  global.playerLocked = true;

  Random dice;
  CrowdCost cost;
  for (int step = 0; step < steps; ++step) {
    // Refilling the crowd comes before the stopwatch starts, so spawning is not counted in the
    // step's cost.
    keepAlive("obj_enemy_kadaver", walkers, [&] { return Point{dice.between(64, 1984), startY}; });
    keepAlive("obj_enemy_hoverMine", walkers / 10, [&] { return Point{dice.between(860, 910), startY}; });
    Stopwatch watch;
    session.step();
    cost.step += watch.lap() / steps;
    // Walkers and fliers start at the same height, 360, but only fliers are looked at here. Any
    // other height counts as being on the way.
    for (const auto& flier : with<obj_enemy_hoverMine>()) cost.fliersOnPaths += flier.y != startY ? 1.0 / steps : 0;
  }
  return cost;
}

void crowdStep(benchmark::State& state) {
  std::vector<double> times;
  std::vector<double> growths;
  for ([[maybe_unused]] auto _ : state) {
    const CrowdCost crowd = measureCrowd(500);
    times.push_back(crowd.step);
    // Both crowds are measured in the same iteration, and their ratio is kept. Cost that grows in
    // line with the crowd would give about 2.
    growths.push_back(measureCrowd(1000).step / crowd.step);
    // Overwritten in each iteration, so the last one is shown. A value near zero would mean that
    // the fliers hardly moved and the step time left out their path finding.
    state.counters["fliers_on_paths"] = crowd.fliersOnPaths;
  }
  noteFigure("a step with 500 walkers and 50 fliers", median(times), "ms", "4");
  noteFigure("a step with twice as many, against that", median(growths), "times", "2.3");
}
BENCHMARK(crowdStep)->Iterations(5)->Unit(benchmark::kMillisecond);

void slowestRoomEntry(benchmark::State& state) {
  Session session;
  double slowest = 0;
  for ([[maybe_unused]] auto _ : state) {
    for (Room entered{0}; entered.index < std::ssize(gameAssets().rooms); ++entered.index) {
      enterRoom(entered);
      std::vector<double> times(9);
      // The first entry is not timed. The room is then restarted nine times and the median taken,
      // so a single slow run does not decide the result.
      for (double& time : times) {
        Stopwatch watch;
        room_restart();
        session.engine().world.settle();
        session.step();
        time = watch.lap();
      }
      // A tie keeps the earlier room. The label is set only for a new slowest room, so it ends up
      // naming the one whose time is reported.
      if (median(times) <= slowest) continue;
      slowest = median(times);
      state.SetLabel(std::string(gameAssets().catalogue.rooms[entered.index]));
    }
  }
  noteFigure("entering the slowest room, with its first step", slowest, "ms", "10");
}
BENCHMARK(slowestRoomEntry)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ixla
