/*
 * Runs a real game session for a test, on a temporary save folder that the fixture owns. Commands
 * written as text go through the replay runner, while steps, spawns and lookups act on the game
 * directly, so a test can mix both. A relaunch replaces the session but keeps the folder, so a
 * reference to an instance must not be used across it.
 */
#include "support/game_test.hpp"

#include <sstream>

#include "session/replay.hpp"
#include "session/scene.hpp"
#include "session/session.hpp"
#include "session/words.hpp"
#include "weapons/damage.hpp"

namespace ixla {

GameTest::GameTest() : saves(std::make_unique<engine::TemporaryFolder>()) { relaunch(); }

GameTest::~GameTest() = default;

void GameTest::relaunch(bool withLoopbackSound) {
  using engine::AudioOutput;
  // Ends the old session before the new one is constructed. Assignment alone would build the
  // second while the first still ran on the same folder.
  running.reset();
  running = std::make_unique<Session>(saveFolder(), withLoopbackSound ? AudioOutput::loopback : AudioOutput::none);
}

std::filesystem::path GameTest::saveFolder() const { return saves->path(); }

engine::Input& GameTest::input() { return running->engine().input; }

std::string GameTest::play(std::string commands) {
  // The runner reads line by line, so a semicolon ends a comment too: "# a; step 1" is a comment
  // and then a step.
  std::ranges::replace(commands, ';', '\n');
  std::istringstream lines(commands);
  std::ostringstream printed;
  runReplay(*running, lines, printed);
  return printed.str();
}

void GameTest::step(int count) { running->step(count); }

int GameTest::stepsUntilDeath(int limit) {
  return stepsUntil([] { return global.playerRespawning; }, limit);
}

int GameTest::stepsUntilThereIs(std::string_view object, int limit) {
  return stepsUntil([&] { return count(object) > 0; }, limit);
}

void GameTest::arena(double playerX) {
  enterRoom(gs01_spawnCenter);
  clearRoom();
  session().seed(1);  // The room's own instances have drawn numbers; no test should depend on how many.
  ground(0, floorY, room_width(), floorY + tile_size);
  moveTo(player(), {playerX, standingY});
  step(40);
}

// The right and bottom edges are exclusive here but inclusive for the fill: from 640 to 656 fills
// the pixels 640 to 655.
void GameTest::ground(int left, int top, int right, int bottom) { fillWithGround({left, top, right - 1, bottom - 1}); }

obj_ixla& GameTest::player() { return static_cast<obj_ixla&>(first(obj_ixla::info.name)); }

void GameTest::hurt(Instance& victim, double damage) { scr_damageEnemy(*victim.as<obj_par_ShootableEnt>(), damage); }

Instances<Instance> GameTest::all(std::string_view object) { return with(objectNamed(object)); }

Instance& GameTest::first(std::string_view object) {
  if (Instance* oldest = all(object).first()) return *oldest;
  throw std::runtime_error("there is no " + std::string(object));
}

Instance& GameTest::spawn(std::string_view object, double x, double y) {
  return instance_create(x, y, objectNamed(object));
}

std::vector<int> GameTest::scoresOn(const std::string& board) {
  // The reply is there as soon as the request is made, so no step is needed before reading it.
  steam_download_scores(board, 1, engine::LocalOnline::rows_kept);
  const auto rows = json_decode_entries(engine::Online::current().take_replies().back().entries).value();
  std::vector<int> scores;
  for (const LeaderboardEntry& row : rows) scores.push_back(row.score);
  return scores;
}

void ArenaTest::startOver() {
  relaunch();
  arena();
}

}  // namespace ixla
