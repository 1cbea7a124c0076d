#pragma once

#include <vector>

#include "player/runner.hpp"
#include "routes/moves.hpp"
#include "routes/ways.hpp"

namespace ixla::routes {

/// How a thing in the room is set off by the body.
struct Trigger {
  const Instance* thing = nullptr;
  int facing = 0;         ///< The way the body must face; 0 for either.
  int shift = 0;          ///< The thing feels for the body this far to its right.
  bool standing = false;  ///< The body must come to a stop there, on its feet.
  bool kicked = false;    ///< It must come down as low as the foot.

  Box area() const;
  bool touches(const Instance& body) const { return body.place_meeting(body.x - shift, body.y, *thing); }
};

/// The running room as a search sees it.
struct Course {
  Runner* body = nullptr;
  bool canRoll = false;
  std::vector<Trigger> goals;  ///< Any one will do.
  std::vector<Trigger> shunned;
  std::vector<Box> hazards;
  std::vector<Box> terminals;  ///< Where the up key would open one.
};

/// The player's body in the running room. Throws a std::runtime_error if there is none.
Runner& findBody();
/// A course through the running room that leads to any of `goals`, and keeps off the other ways out.
Course courseTo(const std::vector<Goal>& goals);

/// Tries moves on the real body while the rest of the room stands still, and leaves no trace of them.
class Rehearsal {
 public:
  enum class Result { goesOn, arrives, fails };

  explicit Rehearsal(const Course& tried);
  Rehearsal(const Rehearsal&) = delete;
  ~Rehearsal();

  /// The keys worth holding next, at a moment that was reached with the keys `held`.
  std::vector<Keys> choices(const Motion& moment, Keys held) const;
  /// Makes a move from that moment. A move that arrives is cut short at the step in which it does.
  Result play(const Motion& moment, Keys held, Move& move);

 private:
  Result step(Keys keys);
  bool standsAtGoal() const;
  void clearDust() const;

  const Course& course;
  Runner& body;
  Motion start;
  std::size_t instancesAtStart;
};

}  // namespace ixla::routes
