// What the game's logic costs, without rendering.

#include <benchmark/benchmark.h>

#include <numeric>

#include "bench/scenes.hpp"
#include "player/ixla.hpp"
#include "session/scene.hpp"
#include "world/materials.hpp"

namespace ixla {
namespace {

/// Fills a room with this many blocks and tiles, and returns points among them.
std::vector<Point> fillCells(int count) {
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
  for (Point& point : points)
    point = {dice.between(0, 1500), dice.between(0, std::min(count / columns, 63) * tile_size)};
  return points;
}

void collisionQuery(benchmark::State& state) {
  const Session session;
  const auto points = fillCells(static_cast<int>(state.range()));
  const auto& probe = instance_create<obj_par_Entity>(0, 0);
  for (std::size_t i = 0; [[maybe_unused]] auto _ : state) {
    const auto [x, y] = points[i++ % points.size()];
    benchmark::DoNotOptimize(probe.place_meeting<obj_par_Solid>(x, y));
  }
}
BENCHMARK(collisionQuery)->ArgName("blocks")->Arg(100)->Arg(10'000);

void tileLookUp(benchmark::State& state) {
  const Session session;
  const auto points = fillCells(static_cast<int>(state.range()));
  for (std::size_t i = 0; [[maybe_unused]] auto _ : state) {
    const auto [x, y] = points[i++ % points.size()];
    benchmark::DoNotOptimize(tile_layer_find(mainLayer, x, y));
  }
}
BENCHMARK(tileLookUp)->ArgName("blocks")->Arg(100)->Arg(10'000);

void reportSteps(benchmark::State& state, std::vector<double> times) {
  std::ranges::sort(times);
  state.counters["mean_ms"] = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["steps"] = static_cast<double>(times.size());
}

void playthroughStep(benchmark::State& state) {
  std::vector<double> times;
  for ([[maybe_unused]] auto _ : state) {
    Session session;
    Stopwatch watch;
    session.afterStep = [&] { times.push_back(watch.lap()); };
    playThrough(session);
  }
  reportSteps(state, times);
}
BENCHMARK(playthroughStep)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Ten walkers to each flier, around a player who cannot die. A wall with a gap gives the fliers a way to find.
void crowdStep(benchmark::State& state) {
  constexpr int floorY = 400;
  Session session;
  enterRoom(gs01_spawnCenter);
  clearRoom();
  fillWithGround({0, floorY, room_width() - 1, floorY + 15});
  for (const int x : {0, 928, room_width() - tile_size}) fillWithGround({x, 272, x + 15, floorY - 1});
  moveTo(*instance_first<obj_ixla>(), {1000, floorY - 6});
  session.step();
  global.playerLocked = true;

  Random dice;
  const auto keepAlive = [&](const char* object, int count, double left, double right, double y) {
    const ObjectType& type = *engine::find_type(object);
    for (int i = Instances<Instance>(type).count(); i < count; ++i)
      instance_create(floor(dice.between(left, right)), y, type);
  };
  std::vector<double> times;
  for ([[maybe_unused]] auto _ : state) {
    keepAlive("obj_enemy_kadaver", static_cast<int>(state.range()), 64, 1984, floorY - 40);
    keepAlive("obj_enemy_hoverMine", static_cast<int>(state.range() / 10), 860, 910, floorY - 40);
    Stopwatch watch;
    session.step();
    times.push_back(watch.lap());
  }
  reportSteps(state, times);
}
BENCHMARK(crowdStep)->ArgName("walkers")->Arg(500)->Arg(1000)->Iterations(3000)->Unit(benchmark::kMillisecond);

void slowestRoomEntry(benchmark::State& state) {
  Session session;
  double slowest = 0;
  for ([[maybe_unused]] auto _ : state) {
    for (Room entered{0}; entered.index < std::ssize(gameAssets().rooms); ++entered.index) {
      enterRoom(entered);
      std::array<double, 9> times{};
      for (double& time : times) {
        Stopwatch watch;
        room_restart();
        session.engine().world.settle();
        time = watch.lap();
      }
      std::ranges::sort(times);
      if (const double median = times[times.size() / 2]; median > slowest) {
        slowest = median;
        state.SetLabel(std::string(gameAssets().catalogue.rooms[entered.index]));
      }
    }
  }
  state.counters["entry_ms"] = slowest;
}
BENCHMARK(slowestRoomEntry)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ixla
