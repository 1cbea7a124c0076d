// Launch time and memory are those of a whole process, so this program measures them on fresh copies of itself.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

#include "bench/scenes.hpp"
#include "platform/graphics/window.hpp"

namespace ixla {
namespace {

/// Starts as the game does, and ends at once when the first frame is up.
[[noreturn]] void showFirstFrame() {
  engine::Window window("Ixla", gameAssets().pictures);
  const engine::TemporaryFolder saves;
  Session session(saves.path(), engine::AudioOutput::device);
  session.step();
  window.present(session.engine().graphics);
  std::filesystem::remove_all(saves.path());
  std::_Exit(0);
}

/// Plays the whole game in a window, showing a few frames of every second, and prints the most memory that took.
void printPeakMemory() {
  engine::Window window("Ixla", gameAssets().pictures);
  Session session({}, engine::AudioOutput::device);
  session.afterStep = [&, steps = 0]() mutable {
    if (++steps % 10 == 0) window.present(session.engine().graphics);
  };
  playThrough(session);
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes)
      std::cout << "peak memory: " << kibibytes / 1024 << " MiB\n";
  }
}

void launchToFirstFrame(benchmark::State& state) {
  const std::string command = "'" + std::filesystem::read_symlink("/proc/self/exe").string() + "' first-frame";
  for ([[maybe_unused]] auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("the game did not start");
  }
}
BENCHMARK(launchToFirstFrame)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ixla

int main(int argc, char** argv) {
  const std::string_view errand = argc == 2 ? argv[1] : "";
  if (errand == "first-frame") ixla::showFirstFrame();
  if (errand == "memory") {
    ixla::printPeakMemory();
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
