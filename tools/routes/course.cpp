#include "routes/course.hpp"

#include <algorithm>

#include "platform/input/input_state.hpp"
#include "platform/runtime/world.hpp"
#include "player/ixla.hpp"
#include "session/words.hpp"
#include "world/movement.hpp"

namespace ixla::routes {
namespace {

using engine::Input;
using engine::World;

/// A way that only just misses a hazard would not show that the room is fair.
constexpr int hazardMargin = 3;
constexpr std::size_t mostDust = 256;
/// Well within the reach of a kick.
constexpr int kickReach = 16;

bool meetsAny(const Box& box, const std::vector<Box>& others) {
  return std::ranges::any_of(others, [&](const Box& other) { return box.overlaps(other); });
}

Box widened(const Box& box, int by) { return {box.left - by, box.top - by, box.right + by, box.bottom + by}; }

const Trigger* firstTouched(const std::vector<Trigger>& triggers, const Instance& body) {
  const auto found = std::ranges::find_if(triggers, [&](const Trigger& trigger) { return trigger.touches(body); });
  return found == triggers.end() ? nullptr : &*found;
}

const Instance& instanceOf(const Goal& goal) {
  const Instance* nearest = nullptr;
  const auto distanceTo = [&](const Instance& it) { return point_distance(it.x, it.y, goal.place.x, goal.place.y); };
  for (const Instance& it : with(objectNamed(goal.kind->object))) {
    if (!nearest || distanceTo(it) < distanceTo(*nearest)) nearest = &it;
  }
  if (!nearest) throw std::runtime_error("the " + goal.name() + " is gone before the way begins");
  return *nearest;
}

void addTriggers(std::vector<Trigger>& triggers, const Goal& goal) {
  const Instance* thing = &instanceOf(goal);
  if (goal.kind->role == GoalKind::target) {
    for (const int facing : {-1, 1}) triggers.push_back({thing, facing, -facing * kickReach, true, true});
  } else {
    triggers.push_back({thing, goal.link.directionOut, goal.kind->shift, goal.kind->role == GoalKind::station});
  }
}

}  // namespace

Runner& findBody() {
  for (Instance* instance : object_type<obj_par_Entity>.instances) {
    if (auto* body = dynamic_cast<Runner*>(instance)) return *body;
  }
  throw std::runtime_error("there is no player");
}

Course courseTo(const std::vector<Goal>& goals) {
  Course course{.body = &findBody()};
  course.canRoll = course.body->as<obj_ixla>() != nullptr;
  for (const Goal& goal : goalsOf(room())) {
    if (std::ranges::count(goals, goal.name(), &Goal::name) > 0) {
      addTriggers(course.goals, goal);
    } else if (goal.endsVisit()) {
      addTriggers(course.shunned, goal);
    }
    if (goal.kind->role == GoalKind::station) course.terminals.push_back(instanceOf(goal).bbox());
  }
  // Hazard tiles harm only the player on foot.
  if (course.canRoll) {
    for (const Instance& tile : with(objectNamed("obj_lvl_ent_hz_cor_par"))) course.hazards.push_back(tile.bbox());
  }
  return course;
}

Box Trigger::area() const { return thing->bbox_at(thing->x + shift, thing->y); }

Rehearsal::Rehearsal(const Course& tried)
    : course(tried), body(*tried.body), start(body.motion()), instancesAtStart(every_object.instances.size()) {}

Rehearsal::~Rehearsal() {
  clearDust();
  body.resume(start);
  hold({});
  Input::current().begin_step();
}

std::vector<Keys> Rehearsal::choices(const Motion& moment, Keys held) const {
  body.resume(moment);
  const bool onGround = scr_OnGround(body);
  const bool onWall = course.canRoll && !moment.inBall && (solidAt(body, -1, 0) || solidAt(body, 1, 0));
  const bool jumpMatters = held.jump ? moment.vy < 0 : onGround || onWall;
  std::vector<Keys> found;
  for (const std::int8_t side : {-1, 0, 1}) {
    for (const bool jump : {false, true}) {
      if (jump && !jumpMatters) continue;
      found.push_back({side, jump});
      // One finger at a time: nobody changes form in the very step of a jump.
      if (course.canRoll && side != 0 && (jump == held.jump || !jumpMatters)) {
        found.push_back({side, jump, moment.inBall, !moment.inBall});
      }
    }
  }
  return found;
}

Rehearsal::Result Rehearsal::play(const Motion& moment, Keys held, Move& move) {
  if (every_object.instances.size() > instancesAtStart + mostDust) clearDust();
  body.resume(moment);
  hold(held);
  Input::current().begin_step();
  hold(move.keys);
  for (int steps = 1; steps <= move.steps; ++steps) {
    const Result result = step(move.keys);
    if (result == Result::arrives) move.steps = steps;
    if (result != Result::goesOn) return result;
  }
  return standsAtGoal() ? Result::arrives : Result::goesOn;
}

/// Things feel for the body before it moves. Whether they do so before or after it turns depends on which is older, so
/// a goal must be faced throughout the step, and what is shunned at no time.
Rehearsal::Result Rehearsal::step(Keys keys) {
  Input::current().begin_step();
  if (keys.up && meetsAny(body.bbox(), course.terminals)) return Result::fails;
  const Trigger* goal = firstTouched(course.goals, body);
  const Trigger* shunned = firstTouched(course.shunned, body);
  const int faced = body.facing;
  World::step_alone(body);

  const auto facedAway = [&](const Trigger& from) { return from.facing == -faced || from.facing == -body.facing; };
  const bool turned = faced != body.facing;
  if (shunned && (turned || !facedAway(*shunned))) return Result::fails;
  // A change of form changes the mask, just as a turn changes the facing.
  if (goal && !goal->standing && !facedAway(*goal) && !keys.down && !keys.up) return Result::arrives;
  if (goal && !goal->standing && (turned || !facedAway(*goal))) return Result::fails;
  // Sooner than the game would kill the body, which could not be undone.
  const bool leaves = body.x < 0 || body.y < 0 || body.x > room_width() || body.y > room_height();
  const bool dies = leaves || meetsAny(widened(body.bbox(), hazardMargin), course.hazards);
  return dies ? Result::fails : Result::goesOn;
}

bool Rehearsal::standsAtGoal() const {
  if (body.vx != 0 || body.vy != 0 || body.motion().inBall || !scr_OnGround(body)) return false;
  return std::ranges::any_of(course.goals, [&](const Trigger& goal) {
    if (goal.kicked && goal.area().bottom < round(body.y)) return false;
    return goal.standing && goal.facing != -body.facing && goal.touches(body);
  });
}

void Rehearsal::clearDust() const {
  for (Instance* dust : std::span(every_object.instances).subspan(instancesAtStart)) World::current().remove(*dust);
  World::current().settle();
}

}  // namespace ixla::routes
