/*
 * Finds ways for one errand and decides when it is done and whether its target can be shot from a
 * given stance. A long search lays down the first way, the guide; later calls reuse its tail or
 * search just far enough to join it again. The searches move the real body about, so they run in a
 * forked copy and send back plain strides. prepare must come before wayFromHere, which has nothing
 * to join without a guide.
 */
#include "playthrough/errand.hpp"

#include <algorithm>

#include "player/ixla.hpp"
#include "playthrough/copy.hpp"
#include "session/words.hpp"

namespace ixla::playthrough {
namespace {

using namespace routes;

/// A ball is twice as fast but cannot shoot, so an armed player stays on foot where feet will do.
constexpr float armedBallCost = 14;
constexpr int firstPatience = 4 * usualPatience;
constexpr int rejoiningPatience = 6000;
/// From further below its top, a target is out of the picture.
constexpr int lowestStand = 140;

Course courseTowards(const Instance& thing) {
  Course course = courseTo({});
  course.goals.push_back({.thing = &thing, .standing = true});
  return course;
}

// Plays the moves again one step at a time and notes the motion after each, so that a follower can
// compare every step with what really happened. This moves the body and leaves it at the end of
// the way.
Strides stridesOf(const Moves& moves, const Course& course, Keys held) {
  Rehearsal rehearsal(course);
  Strides strides;
  for (const Keys keys : stepsOf(moves)) {
    Move single{keys, 1};
    rehearsal.play(course.body->motion(), std::exchange(held, keys), single);
    strides.push_back({keys, course.body->motion()});
  }
  return strides;
}

}  // namespace

// Positions must match exactly, while speeds are compared with is_equal.
bool areSame(const Motion& one, const Motion& other) {
  return one.x == other.x && one.y == other.y && is_equal(one.vx, other.vx) && is_equal(one.vy, other.vy) &&
         one.facing == other.facing && one.inBall == other.inBall && one.sticking == other.sticking;
}

bool hasInSight(const Motion& from, const Instance& thing, double range) {
  const Point muzzle{from.x, from.y - Gunner::bevelOffsetY};
  const Point middle = middleOf(thing);
  return point_distance(muzzle.x, muzzle.y, middle.x, middle.y) <= range &&
         !thing.collision_line<obj_par_Solid>(muzzle.x, muzzle.y, middle.x, middle.y, true);
}

Point middleOf(const Instance& thing) {
  const Box box = thing.bbox();
  return {(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0};
}

// The field is built from the member course, so course has to stay declared before it.
Errand::Errand(Course way, GoalKind::Role kind) : course(std::move(way)), field(course), role(kind) {}

Errand::Errand(const std::vector<Goal>& goals) : Errand(courseTo(goals), goals.front().kind->role) {}

// The victim is the course's one goal and also the prey, whose handle tells isDone when it is
// gone.
Errand::Errand(obj_par_ShootableEnt& victim) : Errand(courseTowards(victim), GoalKind::target) { prey = victim; }

// An errand that is neither a station nor a target, such as an exit, never counts as done.
bool Errand::isDone() const { return isAtStation() ? global.touchedWeapon : role == GoalKind::target && !prey; }

/// Not from above, where the hive would sleep through it.
bool Errand::canShootTargetFrom(const Motion& moment) const {
  const bool stands = moment.onGround && !moment.inBall && moment.vx == 0 && moment.vy == 0;
  if (!prey || !stands) return false;
  // y grows downwards, so a positive depth means below the target's top. With the top at 300, feet
  // at 400 give 100, which will do; at 450 they give 150, which is too low.
  const double depth = moment.y - prey->bbox().top;
  return depth > 0 && depth <= lowestStand && hasInSight(moment, *prey, gunRange);
}

void Errand::prepare(const Motion& start, bool armed) {
  // An armed body first looks for a way that avoids the ball. If that fails, or the body is
  // unarmed, the search below takes the ball at no extra cost.
  if (armed) guide = find(start, {.ballCost = armedBallCost});
  if (!guide.empty()) return;
  guide = find(start, {.patience = firstPatience});
  if (guide.empty()) throw std::runtime_error("no way is found from " + nameOf(Point{start.x, start.y}));
}

Strides Errand::wayFromHere(Keys held, bool armed) const {
  const Motion here = course.body->motion();
  // On the guide already: the rest of it is the way. From the sixth of 50 strides, the other 44
  // are returned. The last stride has no rest, so a new search follows.
  if (const auto place = placeOnGuide(here, held); place != guide.end() && place + 1 != guide.end()) {
    return {place + 1, guide.end()};
  }
  Strides way = find(here, {.held = held, .patience = rejoiningPatience, .ballCost = armed ? armedBallCost : 0});
  if (way.empty()) return way;
  // The search may have ended where the guide passes, and then the guide's remaining strides are
  // appended. If it ended in a shooting stance or at a goal off the guide, the way is complete as
  // it is.
  if (const auto place = placeOnGuide(way.back().after, way.back().keys); place != guide.end()) {
    way.insert(way.end(), place + 1, guide.end());
  }
  return way;
}

/// A search uses up random numbers and raises dust, so it is left to a copy of the game.
Strides Errand::find(const Motion& start, Manner manner) const {
  // Ends the search early at a shooting stance or on the guide. While prepare is at work the guide
  // is empty, so nothing matches it yet.
  manner.willDo = [&](const Motion& moment, Keys held) {
    return canShootTargetFrom(moment) || placeOnGuide(moment, held) != guide.end();
  };
  return inCopy<Stride>([&] {
    course.body->resume(start);
    if (auto* player = course.body->as<obj_ixla>()) player->attacking = false;
    const std::optional<Moves> moves = search(course, field, manner).moves;
    return moves ? stridesOf(*moves, course, manner.held) : Strides();
  });
}

// The held keys must match as well as the motion, since the same motion with other keys held may
// continue differently.
Strides::const_iterator Errand::placeOnGuide(const Motion& moment, Keys held) const {
  return std::ranges::find_if(
      guide, [&](const Stride& stride) { return areSame(stride.after, moment) && stride.keys == held; });
}

}  // namespace ixla::playthrough
