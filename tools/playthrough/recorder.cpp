/*
 * Plays the game stage by stage and room by room, and records the commands that did it. For each
 * room a pilot is made, findTrial searches for a good run with it, and the result is played
 * through the script, which moves the real game on. The next room is planned from the state this
 * leaves behind, so the order of calls matters. Failures surface as std::runtime_error and end the
 * recording.
 */
#include "playthrough/recorder.hpp"

#include <iomanip>
#include <memory>
#include <ostream>

#include "interface/death_overlay.hpp"
#include "interface/final_stats.hpp"
#include "interface/hud.hpp"
#include "playthrough/foot_pilot.hpp"
#include "playthrough/jet_pilot.hpp"
#include "playthrough/trials.hpp"
#include "routes/ways.hpp"
#include "session/words.hpp"

namespace ixla::playthrough {
namespace {

// Two deaths are forgiven, so a room gets three attempts at most.
constexpr int mostDeathsInARoom = 2;
constexpr int mostPages = 10;

// Long enough for the game to take the key.
constexpr const char* confirm = "step 180\ntap Enter\n";
constexpr const char* turnPage = "step 180\ntap Space\n";
/// Ways are planned in a room that stands still, so the doors must have sunk.
constexpr const char* waitForDoors = "step 85\n";

std::unique_ptr<Pilot> pilotFor(Room next, Weapon weapon) {
  if (room() == jl_0_0) return std::make_unique<JetPilot>();
  return std::make_unique<FootPilot>(next, weapon);
}

std::string commandsFor(const Trial& trial) {
  std::vector<Hands> steps;
  for (const Beat& beat : trial) steps.push_back(beat.hands);
  return routes::commandsFor(steps);
}

}  // namespace

Recorder::Recorder(int seed, std::ostream& progress) : dice(seed), report(progress) {
  // The seed goes into the replay as well as into the recorder's own dice, so that a playback
  // starts from the same one.
  script.play("# Recorded by `ixla-playthrough`.\nseed " + string(seed) + '\n');
}

void Recorder::playGame() {
  script.waitUntil([] { return room() == men_Main; });
  script.play(confirm);
  // Leaving the opening story is what brings the first stage; the story after the last is paged
  // through in the same way.
  turnPagesUntil([] { return room() != in00_story; });
  for (const Stage& stage : itinerary) playStage(stage);
  turnPagesUntil([] { return instance_exists<obj_ui_FinalStats>(); });
  script.play("step 120\nexpect obj_ui_FinalStats 1\n");
}

void Recorder::playOnly(const Stage& stage) {
  script.play("room " + nameOf(stage.rooms.front()) + '\n');
  playStage(stage);
}

void Recorder::playStage(const Stage& stage) {
  const int number = global.currentlvl;
  for (auto here = stage.rooms.begin(); here != stage.rooms.end(); ++here) {
    script.play("\nexpect room " + nameOf(*here) + '\n');
    // The last room gets an empty next room, which tells a FootPilot to end the stage instead of
    // looking for an exit.
    passRoom(here + 1 == stage.rooms.end() ? Room{} : here[1], stage.weapon);
  }
  const std::string result = "Stage " + string(number) + ": " + string(stageSeconds()) + " s, " +
                             string(global.currentRetries) + " deaths, " + string(global.kills) + " kills, " +
                             string(global.fireCount) + " shots\n";
  report << result << std::flush;
  script.play("\n# " + result);
  // The last stage has no such screen to confirm; playGame goes on to turn pages there.
  if (number < maxlvls) script.play(std::string("expect obj_ui_LvLComplete 1\n") + confirm);
}

// A failed attempt is repeated if the player died and will respawn. One that stopped for another
// reason, or a third death, gives up at once.
void Recorder::passRoom(Room next, Weapon weapon) {
  for (int deaths = 0; !tryRoom(next, weapon); ++deaths) {
    if (!global.playerRespawning || deaths == mostDeathsInARoom) throw std::runtime_error("no trial gets through");
    script.waitUntil([] { return instance_exists<obj_ui_death>(); });
    script.play(confirm);
  }
}

bool Recorder::tryRoom(Room next, Weapon weapon) {
  // The first step shows the game that all keys are up, and clears away a bit box that fell on an earlier visit.
  script.play("step 1\n");
  // A FootPilot plans in its constructor and needs a player that can move, so the waiting comes
  // before pilotFor.
  script.waitUntil([] { return !global.playerLocked; });
  if (!next && routes::hasDoors(room())) script.play(waitForDoors);

  // Taken now, because playing the trial may change the room.
  const std::string name = nameOf(room());
  const double stepsPerSecond = room_speed();
  // A fresh number for each attempt lets a retry after a death go differently.
  const Trial trial = findTrial(session, *pilotFor(next, weapon), dice.whole(0, 1 << 30));
  script.play(commandsFor(trial));
  // Steps become seconds: 450 of them at 60 a second show as 7.5 s. The trial must hold at least
  // one beat, as back() is read here and below.
  report << std::fixed << std::setprecision(1) << std::setw(7) << trial.size() / stepsPerSecond << " s" << std::setw(4)
         << std::ranges::count(trial, true, &Beat::beginsDodge) << " dodges  " << name
         << (trial.back().hasArrived ? "" : ": stopped at " + nameOf(trial.back().place)) << std::endl;
  return trial.back().hasArrived;
}

void Recorder::turnPagesUntil(bool (*isOver)()) {
  // The condition is checked once more after the tenth page, before it gives up.
  for (int pages = 0; !isOver(); ++pages) {
    if (pages == mostPages) throw std::runtime_error("the story does not end");
    script.play(turnPage);
  }
}

}  // namespace ixla::playthrough
