/*
 * Checks each room twice over: its plan against a file of recorded facts, and its behaviour once
 * entered. readFacts makes one RoomFacts for each room, and every test in Rooms runs once for each
 * of them. The describe functions word what they find just as the facts file does, so the two can
 * be compared as text.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <sstream>

#include "resources/catalogue.hpp"
#include "session/scene.hpp"
#include "session/session.hpp"
#include "session/words.hpp"
#include "support/game_test.hpp"
#include "world/materials.hpp"
#include "world/movement.hpp"

namespace ixla {
namespace {

using engine::Placement;

struct RoomFacts {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::string> links;
  std::map<std::string, int> counts;
  std::vector<std::string> places;
  std::vector<std::string> backdrops;

  // The test names are made from this, so a room's name must be unique and hold only letters,
  // digits and underscores.
  friend void PrintTo(const RoomFacts& facts, std::ostream* out) { *out << facts.name; }
};

// Each line is a kind and its details. A room line opens a new entry and the lines after it belong
// to that room, so it has to come first: back() needs an entry to exist.
std::vector<RoomFacts> readFacts() {
  std::ifstream file(sourceFolder() / "tests/content/room_facts.txt");
  std::vector<RoomFacts> rooms;
  for (std::string kind, rest; file >> kind && std::getline(file >> std::ws, rest);) {
    std::istringstream words(rest);
    std::string name;
    words >> name;
    if (kind == "room") {
      RoomFacts& added = rooms.emplace_back(RoomFacts{name});
      words >> added.width >> added.height;
    }
    if (kind == "link") rooms.back().links.push_back(rest);
    // Here the name is an object and the next word its number. The kinds below keep the whole rest
    // of the line instead.
    if (kind == "count") words >> rooms.back().counts[name];
    if (kind == "at") rooms.back().places.push_back(rest);
    if (kind == "backdrop") rooms.back().backdrops.push_back(rest);
  }
  return rooms;
}

// The facts file holds this same wording, so a change here means changing the file too.
std::string describe(std::string_view object, double x, double y) {
  return std::string(object) + " " + nameOf(Point{x, y});
}

std::string describe(const Instance& instance) { return describe(instance.type().info.name, instance.x, instance.y); }

std::string describeSettings(const Placement& placed) {
  std::string text(placed.type->info.name);
  for (const auto& [key, number, target] : placed.settings) {
    // A setting that points at something is shown by the target's name, any other by its number.
    text += " " + key + "=" + (target ? nameOf(target) : string(number));
  }
  return text;
}

std::string describe(int layer, const BackgroundLayer& backdrop) {
  std::string text = string(layer);
  // An empty layer ends here, so its position and flags are not compared.
  if (!backdrop.index) return text + " none";
  text += " " + std::string(gameCatalogue().backgrounds[backdrop.index.index]) + " " +
          nameOf(Point{backdrop.x, backdrop.y});
  text += backdrop.visible ? " shown" : " hidden";
  if (backdrop.htiled) text += " htiled";
  if (backdrop.vtiled) text += " vtiled";
  return text;
}

/// Whether the middle of its box is in the ground, whose inner cells have no blocks.
bool isBuried(const Instance& instance) {
  // Halving by 2.0 keeps the fraction: edges at 10 and 25 give 17.5.
  const Box box = instance.bbox();
  return scr_tileCheckCell(mainLayer, (box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0);
}

class Rooms : public GameTest, public testing::WithParamInterface<RoomFacts> {
 protected:
  // The plan is looked up from tested, so the two must stay in this order.
  Room tested = roomNamed(GetParam().name);
  const engine::RoomPlan& plan = planOf(tested);
};

TEST_P(Rooms, HoldWhatTheGameReliesOn) {
  const RoomFacts& facts = GetParam();
  EXPECT_EQ(std::pair(plan.width, plan.height), std::pair(facts.width, facts.height));
  EXPECT_EQ(plan.speed, 60);

  std::vector<std::string> links;
  std::vector<std::string> places;
  std::map<std::string, int> counts;
  for (const Placement& placed : plan.instances) {
    const std::string object(placed.type->info.name);
    if (!placed.settings.empty()) links.push_back(describeSettings(placed));
    // Enemies and weapon spawns are counted even if the facts leave them out, so an extra one
    // fails the test. Other objects count only if the facts name them. As an absent object gets no
    // entry, a recorded count of 0 would never match.
    if (object.starts_with("obj_enemy_") || object == "obj_ent_wpnSpawn" || facts.counts.contains(object)) {
      ++counts[object];
    }
    if (!placed.type->info.fixed) places.push_back(describe(object, placed.x, placed.y));
  }
  // The links must match in full, in any order. The places below are looser: each one listed must
  // occur exactly once, but others may exist unlisted.
  EXPECT_THAT(links, testing::UnorderedElementsAreArray(facts.links));
  EXPECT_EQ(counts, facts.counts);
  for (const std::string& place : facts.places) EXPECT_EQ(std::ranges::count(places, place), 1) << place;
  for (const std::string& backdrop : facts.backdrops) {
    // The text begins with the layer's number, where stoi stops reading.
    const int layer = std::stoi(backdrop);
    EXPECT_EQ(describe(layer, plan.backgrounds.at(layer)), backdrop);
  }
}

TEST_P(Rooms, LeaveNothingBuriedAndNoBeamWithoutItsWall) {
  // The room has to be entered first, as the tiles and blocks examined below belong to the running
  // room and not to its plan.
  enterRoom(tested);
  for (const Instance& entity : with<obj_par_Entity>()) EXPECT_FALSE(isBuried(entity)) << describe(entity);
  for (const char* object : {"obj_ent_infoBall", "obj_ent_wpnSpawn", "obj_par_lvlent_portal", "obj_enemy_Lazer"}) {
    for (const Instance& instance : all(object)) EXPECT_FALSE(isBuried(instance)) << describe(instance);
  }
  for (const Instance& station : all("obj_ent_wpnSpawn")) {
    // Looks for a floor between 32 and 40 pixels below the origin, so a station may hover a little
    // but not hang in the air.
    EXPECT_TRUE(station.collision_line<obj_par_Solid>(station.x, station.y + 32, station.x, station.y + 40, true))
        << describe(station) << " has no floor";
  }
  // The parked mech walks off to the right at the height at which it stands.
  for (const Instance& mech : all("obj_npc_mechWalk")) {
    // Walks ahead in steps of half a cell for as long as there is floor underfoot and nothing in
    // the way. Only a path that is clear to the right edge brings x up to the room's width.
    double x = mech.x;
    while (x < room_width() && mech.place_meeting<obj_par_Solid>(x, mech.y + 1) &&
           !mech.place_meeting<obj_par_Solid>(x, mech.y)) {
      x += tile_size / 2.0;
    }
    EXPECT_GE(x, room_width()) << describe(mech) << " has no flat open floor at x " << x;
  }
  for (const char* object : {"obj_enemy_Lazer", "obj_enemy_grabCrab"}) {
    for (const Instance& beam : all(object)) {
      constexpr double reach = 512;
      EXPECT_THAT(beam.image_angle, testing::AnyOf(0, 270)) << describe(beam);
      // A start inside a solid would make the next check pass by itself, since the line would
      // already touch that solid.
      EXPECT_FALSE(beam.collision_point<obj_par_Solid>(beam.x, beam.y, false)) << describe(beam);
      // The reach is 512 pixels: to the right at an angle of 0, downwards at 270.
      EXPECT_TRUE(beam.collision_line<obj_par_Solid>(beam.x, beam.y, beam.x + lengthdir_x(reach, beam.image_angle),
                                                     beam.y + lengthdir_y(reach, beam.image_angle), false))
          << describe(beam) << " points at nothing";
    }
  }
}

TEST_P(Rooms, AreSafeForTwoSecondsWhereverThePlayerComesIn) {
  const auto expectSafe = [&](const std::string& where) {
    // At the 60 steps a second that the first test demands, this is two seconds.
    step(120);
    EXPECT_EQ(room(), tested) << where;
    EXPECT_FALSE(global.playerRespawning) << where;
  };
  // Chance may play a part in what happens, so each room is tried with three different seeds.
  for (int seed = 1; seed <= 3; ++seed) {
    session().seed(seed);
    enterRoom(tested);
    expectSafe("the start");
    for (const Entrance& entrance : entrancesOf(tested)) {
      for (const Point point : {entrance.link.arrival(), entrance.link.respawnPoint()}) {
        // Entering again for each point keeps what happened in the last two seconds out of the
        // next try.
        enterThrough(entrance);
        moveTo(player(), point);
        const std::string where = describe("arriving at", point.x, point.y);
        // Checked before any step is taken, so the player cannot first fall into place. Being
        // clear of solids is not enough, because the inner cells of the ground have no blocks;
        // isBuried covers those.
        EXPECT_TRUE(scr_OnGround(player()) && !solidAt(player(), 0, 0) && !isBuried(player())) << where;
        expectSafe(where);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, Rooms, testing::ValuesIn(readFacts()), testing::PrintToStringParamName());

}  // namespace
}  // namespace ixla
