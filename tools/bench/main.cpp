// Launch time and memory are those of a whole process, so this program measures them on fresh copies of itself.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

#include "bench/figures.hpp"
#include "bench/scenes.hpp"
#include "level/room_setup.hpp"
#include "platform/application.hpp"
#include "resources/catalogue.hpp"

namespace ixla {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr double mebibyte = 1 << 20;

// Ends the game from its first GUI drawing, so the run lasts until a frame is being drawn.
struct Quitter : Object<Quitter> {
  static constexpr ObjectInfo info{.name = "Quitter"};

  void drawGui() override { game_end(); }
};

/// Starts as the game does, and ends at once when the first frame is up.
[[noreturn]] void showFirstFrame(const fs::path& folder) {
  Application game("Ixla", gameCatalogue(), setUpRoom, {.saveFolder = folder, .audio = AudioOutput::device});
  // Has to exist before run(), which would otherwise go on with nothing here to end it.
  instance_create<Quitter>(0, 0);
  game.run();
  // Leaves without running destructors or exit handlers, so the launch time does not include
  // tearing the game down.
  std::_Exit(0);
}

/// Plays the whole game in a window and with sound, showing a few frames of every second.
void writePeakMemory(const fs::path& folder) {
  const GlContext context("Ixla", GlContext::Display::real);
  Window window(context, gameAssets().pictures);
  Session session(folder, AudioOutput::device);
  session.afterStep = [&, steps = 0]() mutable {
    // Shows every tenth step only, which keeps the window and graphics in use without drawing the
    // whole playthrough.
    if (++steps % 10 == 0) window.present(session.engine().graphics);
  };
  playThrough(session);
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    // VmHWM is the highest resident memory of the process so far, given in units of 1024 bytes. It
    // is read after the playthrough and written as bytes: 102400 becomes 104857600, which
    // peakMemory reports as 100 MiB.
    if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes)
      std::ofstream(folder / "peak") << kibibytes * 1024;
  }
}

bool runErrand(const std::string& errand, const fs::path& folder) {
  const std::string program = fs::read_symlink("/proc/self/exe");
  // With exec the shell is replaced by the program instead of waiting beside it. The quotes keep
  // paths with spaces whole, and only exit status 0 counts as success.
  return std::system(("exec '" + program + "' " + errand + " '" + folder.string() + "'").c_str()) == 0;
}

void launchToFirstFrame(benchmark::State& state) {
  std::vector<double> times;
  for ([[maybe_unused]] auto _ : state) {
    // Each launch gets a new folder, so no save from an earlier launch is found.
    const TemporaryFolder saves;
    Stopwatch watch;
    if (!runErrand("first-frame", saves.path())) return state.SkipWithError("the game did not start");
    times.push_back(watch.lap());
  }
  noteFigure("launch to first frame", median(times) / 1000, "s", "0.4");
}
// The work happens in a child process, whose time the parent's own CPU clock would miss, so real
// time is used.
BENCHMARK(launchToFirstFrame)->Iterations(11)->UseRealTime()->Unit(benchmark::kMillisecond);

void peakMemory(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    const TemporaryFolder folder;
    if (!runErrand("memory", folder.path())) return state.SkipWithError("the game was not played through");
    noteFigure("peak memory over the playthrough", std::stod(read_asset(folder.path() / "peak")) / mebibyte, "MiB",
               "180");
  }
}
BENCHMARK(peakMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void installedSize(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    const TemporaryFolder prefix;
    // The program's own folder is handed to cmake as the build tree, so the program has to be run
    // from there.
    const std::string build = fs::read_symlink("/proc/self/exe").parent_path();
    const std::string install = "cmake --install '" + build + "' --prefix '" + prefix.path().string() + "' >/dev/null";
    if (std::system(install.c_str()) != 0) return state.SkipWithError("the game was not installed");
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(prefix.path())) {
      // Adds up file lengths, not the disk blocks they take; folders count for nothing.
      if (entry.is_regular_file()) bytes += entry.file_size();
    }
    noteFigure("installed size", static_cast<double>(bytes) / mebibyte, "MiB", "45");
  }
}
BENCHMARK(installedSize)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ixla

int main(int argc, char** argv) {
  // Exactly two arguments, as runErrand passes them, select an errand. Anything else leaves this
  // empty and runs the benchmarks.
  const std::string_view errand = argc == 3 ? argv[1] : "";
  if (errand == "first-frame") ixla::showFirstFrame(argv[2]);
  if (errand == "memory") {
    ixla::writePeakMemory(argv[2]);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // Comes last because the benchmarks only collect their figures while they run.
  ixla::printFigures();
}
