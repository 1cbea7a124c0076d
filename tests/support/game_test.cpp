#include "support/game_test.hpp"

#include <sstream>

#include "session/replay.hpp"
#include "session/scene.hpp"
#include "session/session.hpp"

namespace ixla {

GameTest::GameTest() : saves(std::make_unique<engine::TemporaryFolder>()) { relaunch(); }

GameTest::~GameTest() = default;

void GameTest::relaunch(bool withLoopbackSound) {
  using engine::AudioOutput;
  running.reset();
  running = std::make_unique<Session>(saveFolder(), withLoopbackSound ? AudioOutput::loopback : AudioOutput::none);
}

std::filesystem::path GameTest::saveFolder() const { return saves->path(); }

engine::Input& GameTest::input() { return running->engine().input; }

std::string GameTest::play(std::string commands) {
  std::ranges::replace(commands, ';', '\n');
  std::istringstream lines(commands);
  std::ostringstream printed;
  runReplay(*running, lines, printed);
  return printed.str();
}

void GameTest::step(int count) { running->step(count); }

void GameTest::arena(double playerX) {
  enterRoom(gs01_spawnCenter);
  clearRoom();
  session().seed(1);  // The room's own instances have drawn numbers; no test should depend on how many.
  ground(0, floorY, room_width(), floorY + tile_size);
  moveTo(player(), {playerX, standingY});
  step(40);
}

void GameTest::ground(int left, int top, int right, int bottom) { fillWithGround({left, top, right - 1, bottom - 1}); }

}  // namespace ixla
