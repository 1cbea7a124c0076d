/*
 * Steers the player on foot through a room's errands, in order: a weapon if unarmed, then the
 * targets, then the way out. The constructor plans a first way for each errand, starting where the
 * one before ends. After that, steer follows the current way while the body keeps to it and plans
 * anew when it strays, and fight picks a foe for the hands on its own. Both look up the current
 * errand afresh, so a finished one is dropped at once.
 */
#include "playthrough/foot_pilot.hpp"

#include <algorithm>

#include "interface/info_ball_box.hpp"
#include "interface/level_complete.hpp"
#include "interface/talk_box.hpp"
#include "player/ixla.hpp"
#include "session/words.hpp"
#include "weapons/terminal.hpp"

namespace ixla::playthrough {
namespace {

using namespace routes;

constexpr std::string_view targets[]{"obj_lvl_ent_bitBoxBig", "obj_enemy_largeHiveCenter"};
// With its target in sight, it turns only on enemies that are this near, or this frail.
constexpr double threatRange = 56;
constexpr double fewHitPoints = 12;
/// From the player's origin: where an enemy is about to be within reach of the foot.
constexpr int kickReach = 44;

template <class Condition>
std::vector<Goal> goalsWhere(Condition isWanted) {
  std::vector<Goal> goals = goalsOf(room());
  std::erase_if(goals, std::not_fn(isWanted));
  return goals;
}

bool isInPicture(Point place) {
  return place.x > view_xview && place.x < view_xview + view_wview && place.y > view_yview &&
         place.y < view_yview + view_hview;
}

// The box reaches from the body's origin to its feet in height and 44 pixels ahead in width. At x
// 300 with facing -1 it spans 256 to 300, hence the min and max.
bool isWorthKicking(const Runner& kicker, const Instance& foe) {
  const int heel = round(kicker.x);
  const int toe = heel + kickReach * kicker.facing;
  return foe.bbox().overlaps({std::min(heel, toe), round(kicker.y), std::max(heel, toe), kicker.bbox().bottom});
}

}  // namespace

FootPilot::FootPilot(Room nextRoom, Weapon favourite) : next(nextRoom), weapon(favourite), body(findBody()) {
  listErrands();
  Motion start = body->motion();
  bool armed = global.touchedWeapon;
  for (Errand& errand : errands) {
    errand.prepare(start, armed);
    // Safe to call back() here, as prepare throws rather than leave the first way empty.
    start = errand.firstWay().back().after;
    // From a station on, the later ways are planned for an armed player, though no weapon has been
    // touched yet.
    armed |= errand.isAtStation();
  }
}

// The list must not grow after the constructor, because following points into it.
void FootPilot::listErrands() {
  const auto stations = goalsWhere([](const Goal& goal) { return goal.kind->role == GoalKind::station; });
  if (!global.touchedWeapon && !stations.empty()) errands.emplace_back(stations);
  for (const std::string_view name : targets) {
    for (Instance& target : with(objectNamed(name))) {
      errands.emplace_back(*target.as<obj_par_ShootableEnt>());
    }
  }
  const auto waysOut = goalsWhere([&](const Goal& goal) {
    if (!next) return goal.kind->role == GoalKind::ending;
    return goal.kind->role == GoalKind::exit && goal.link.goToRoom == next;
  });
  if (!waysOut.empty()) errands.emplace_back(waysOut);
  if (errands.empty()) throw std::runtime_error("there is no way on");
}

const Errand& FootPilot::currentErrand() const {
  // Leaves the last errand out of the search, so it is the answer when all before it are done.
  // listErrands guarantees that there is at least one.
  return *std::find_if_not(errands.begin(), errands.end() - 1, std::mem_fn(&Errand::isDone));
}

std::optional<Keys> FootPilot::steer(Keys held) {
  if (!body || global.playerLocked) return answerOverlay(held);
  const Errand& errand = currentErrand();
  // The last step taken must have led exactly where the way foresaw; a knock or a changed room
  // makes it plan again.
  const bool isOnTheWay = following == &errand && taken > 0 && areSame(way[taken - 1].after, body->motion());
  if (isOnTheWay && taken < way.size()) return way[taken++].keys;
  // The way to the station is walked to its end, so up is pressed there until the weapon is
  // touched or the body is moved.
  if (isOnTheWay && errand.isAtStation()) return Keys{.up = true};

  // Set even when no way is needed, so that workLeft counts no walking for a body that stands and
  // shoots.
  following = &errand;
  taken = 0;
  way.clear();
  if (errand.canShootTargetFrom(body->motion())) return Keys{};
  way = errand.wayFromHere(held, global.touchedWeapon);
  return way.empty() ? std::nullopt : std::optional(way[taken++].keys);
}

/// The jump key turns the pages of a talk, and confirms at a terminal.
Keys FootPilot::answerOverlay(Keys held) const {
  const auto* terminal = instance_first<obj_ent_wpnSelectionUI>();
  const bool isTalking = instance_exists<obj_ui_ingameTalk>() || instance_exists<obj_ui_ingameInfoBallTxt>();
  // Keys still held are let go first, so each press is a fresh one. Nothing is pressed either
  // while a terminal cannot take a choice or no talk is open.
  if (held != Keys{} || (terminal ? !terminal->canSelect : !isTalking)) return {};
  return terminal && terminal->wpnSel != weapon ? Keys{.side = 1} : Keys{.jump = true};
}

void FootPilot::fight(Hands& hands) const {
  const auto* player = instance_first<obj_ixla>();
  const bool isAble = player && !player->inBall && !global.playerLocked;
  const Instance* foe = isAble ? chooseFoe() : nullptr;
  // Kicking is for the unarmed and firing for the armed, so the two never happen together.
  hands.kick = foe && !player->attacking && !global.touchedWeapon && isWorthKicking(*player, *foe);
  hands.fire = foe && global.touchedWeapon;
  if (!hands.fire) {
    hands.aim.reset();
  } else if (!hands.aim || player->reload_timer > -2 * delta_seconds()) {
    // Between shots the pointer may as well rest.
    hands.aim = Aim{round(middleOf(*foe).x), round(middleOf(*foe).y)};
  }
}

// The target is the default choice, but nearest starts at the gun range and not at the target's
// distance, so a foe may replace it from further away. With the target in sight, a foe at 100 with
// 40 hit points waits, while one with 10, or one at 50, is chosen.
const Instance* FootPilot::chooseFoe() const {
  const Motion here = body->motion();
  const auto isSeen = [&](const Instance& it) { return isInPicture(middleOf(it)) && hasInSight(here, it, gunRange); };
  const Instance* target = currentErrand().target();
  const bool seesTarget = target && isSeen(*target);

  const Instance* chosen = seesTarget ? target : nullptr;
  double nearest = gunRange;
  for (const auto& foe : with<obj_par_ShootableEnt>()) {
    const double distance = point_distance(here.x, here.y, foe.x, foe.y);
    const bool canWait = seesTarget && distance > threatRange && foe.myHP > fewHitPoints;
    // The line of sight is tested last, after the cheaper checks.
    if (foe.isDeco || foe.myHP <= 0 || distance >= nearest || canWait || !isSeen(foe)) continue;
    chosen = &foe;
    nearest = distance;
  }
  return chosen;
}

double FootPilot::workLeft() const {
  double steps = 0;
  for (const Errand& errand : errands) {
    if (errand.isDone()) continue;
    // The way being followed counts by its remaining steps, the others by their full first way.
    // With 20 of 120 steps taken and a target of 50 hit points, this errand adds 100 + 400.
    steps += &errand == following ? way.size() - taken : errand.firstWay().size();
    if (errand.target()) steps += errand.target()->myHP * stepsPerHitPoint;
  }
  return steps;
}

bool FootPilot::hasArrived() const { return next ? room() == next : instance_exists<obj_ui_LvLComplete>(); }

}  // namespace ixla::playthrough
