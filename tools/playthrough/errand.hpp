#pragma once

#include <vector>

#include "routes/search.hpp"
#include "routes/ways.hpp"

namespace ixla::playthrough {

/// One step of a way: the keys to hold, and where they will take the body if nothing interferes.
struct Stride {
  routes::Keys keys;
  Motion after;
};

using Strides = std::vector<Stride>;

/// Nothing further off is shot at.
inline constexpr double gunRange = 200;

bool areSame(const Motion& one, const Motion& other);
Point middleOf(const Instance& thing);
/// Whether a shot from a body there would reach the middle of the thing, from no further than `range`.
bool hasInSight(const Motion& from, const Instance& thing, double range);

/// One thing to do in the running room, and the ways that lead to it while the enemies stand still.
class Errand {
 public:
  /// To go to any of these.
  explicit Errand(const std::vector<routes::Goal>& goals);
  /// To stand in sight of this, and shoot it to pieces.
  explicit Errand(obj_par_ShootableEnt& victim);

  bool isDone() const;
  bool isAtStation() const { return role == routes::GoalKind::station; }
  const obj_par_ShootableEnt* target() const { return prey.get(); }
  bool canShootTargetFrom(const Motion& moment) const;

  /// Looks for the first way, which takes long. Throws a std::runtime_error if there is none.
  void prepare(const Motion& start, bool armed);
  const Strides& firstWay() const { return guide; }
  /// A way from where the body is now; empty if none is found. It is quick, as it only has to join the first way.
  Strides wayFromHere(routes::Keys held, bool armed) const;

 private:
  Errand(routes::Course way, routes::GoalKind::Role kind);

  Strides find(const Motion& start, routes::Manner manner) const;
  Strides::const_iterator placeOnGuide(const Motion& moment, routes::Keys held) const;

  routes::Course course;
  routes::DistanceField field;
  routes::GoalKind::Role role;
  Handle<obj_par_ShootableEnt> prey;
  Strides guide;
};

}  // namespace ixla::playthrough
