#pragma once

#include <array>
#include <memory>

#include "platform/graphics/colour.hpp"
#include "platform/graphics/sprite.hpp"
#include "platform/input/input.hpp"
#include "platform/runtime/numbers.hpp"
#include "platform/runtime/object_type.hpp"
#include "platform/runtime/paths.hpp"

namespace ixla {

class Settings;
struct SteamReply;

namespace engine {
class World;
}

/// Counts whole steps down to an event.
class Alarm {
 public:
  /// Rounds half to even. Anything below one step disarms it.
  Alarm& operator=(double steps) {
    steps_ = round(steps);
    return *this;
  }
  bool is_armed() const { return steps_ > 0; }
  int steps_left() const { return steps_; }
  /// Counts one step, and tells whether that was the last.
  bool tick() { return steps_ > 0 && --steps_ == 0; }

 private:
  int steps_ = 0;
};

/// One thing in a room: the built-in variables, the events it can answer and what it can ask of its surroundings.
class Instance {
 public:
  using Self = Instance;

  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  float x = 0;
  float y = 0;
  float depth = 0;  ///< Deeper instances are drawn first.
  bool visible = true;
  Sprite sprite_index;
  Sprite mask_index;
  float image_index = 0;
  float image_speed = 1;
  float image_xscale = 1;
  float image_yscale = 1;
  float image_angle = 0;
  float image_alpha = 1;
  Colour image_blend = c_white;
  float friction = 0;
  float gravity = 0;
  float gravity_direction = 270;
  std::array<Alarm, 12> alarm;

  // Events. A handler replaces its parent's, unless it calls `Parent::` itself.

  virtual void create() {}
  /// Reads what the room's file says of this instance, right after Create. It must do nothing else.
  virtual void configure(Settings& /*settings*/) {}
  virtual void roomStart() {}
  virtual void roomEnd() {}
  virtual void gameEnd() {}
  /// Runs inside `instance_destroy`, and not when the instance ends with its room.
  virtual void onDestroy() {}

  // The events of a step, in their order.

  virtual void asyncSteam(const SteamReply& /*reply*/) {}
  virtual void beginStep() {}
  virtual void alarm0() {}
  virtual void alarm1() {}
  virtual void alarm2() {}
  virtual void alarm3() {}
  virtual void alarm4() {}
  virtual void alarm5() {}
  virtual void alarm6() {}
  virtual void alarm7() {}
  virtual void alarm8() {}
  virtual void alarm9() {}
  virtual void alarm10() {}
  virtual void alarm11() {}
  virtual void keyHeld(Key /*key*/) {}
  virtual void mouseLeftHeld() {}
  virtual void mouseRightHeld() {}
  virtual void mouseLeftPressed() {}
  virtual void mouseLeftReleased() {}
  virtual void step() {}
  virtual void outsideRoom() {}
  /// The collision events: answer each kind with `on_collision`.
  virtual void collisions() {}
  virtual void endStep() {}
  virtual void draw() { draw_self(); }
  virtual void drawEnd() {}
  virtual void drawGui() {}
  virtual void animationEnd() {}

  /// Runs Destroy, once. The running handler goes on, and the instance stays readable until the step ends.
  void instance_destroy();
  /// False once it is destroyed, and while it is deactivated.
  bool exists() const { return state_ == State::active; }
  /// Whether it came with the room: placed by its file, or made by the Create of one that was.
  bool is_placed() const { return placed_; }
  const ObjectType& type() const { return *type_; }
  /// This instance as a `T`, or null if it is none.
  template <class T>
  T* as() {
    return type_->is(object_type<T>) ? static_cast<T*>(this) : nullptr;
  }

  void draw_self() const;

  // Built-in motion. Speed and direction, and the two components, are one motion told in two ways.

  float speed() const { return speed_; }
  float direction() const { return direction_; }
  float hspeed() const { return hspeed_; }
  float vspeed() const { return vspeed_; }
  void set_speed(double speed) { motion_set(direction_, speed); }
  void set_direction(double direction) { motion_set(direction, speed_); }
  void set_hspeed(double hspeed) { set_velocity(hspeed, vspeed_); }
  void set_vspeed(double vspeed) { set_velocity(hspeed_, vspeed); }
  void set_velocity(double hspeed, double vspeed);
  void motion_set(double direction, double speed);
  void motion_add(double direction, double speed);
  /// Backs out of the solid instances it has run into and rebounds from their surface.
  void move_bounce_solid();

  /// Follows the path to its end and stops there. It replaces the path before it.
  void path_start(Path path, double speed);

  // Collision. Queries count descendants of `T` and invisible instances, but never the caller.

  Box bbox() const { return bbox_at(x, y); }
  Box bbox_at(double atX, double atY) const;
  /// Whether the box lies wholly beyond an edge of the room.
  bool is_outside_room() const;

  template <class T>
  T* instance_place(double atX, double atY) const {
    return static_cast<T*>(find_at_place(object_type<T>, atX, atY));
  }
  template <class T>
  bool place_meeting(double atX, double atY) const {
    return instance_place<T>(atX, atY) != nullptr;
  }
  bool place_meeting(double atX, double atY, const Instance& other) const;

  /// Calls `handler` with each `T` that this instance overlaps, for as long as it exists itself.
  template <class T, class Handler>
  void on_collision(Handler handler) {
    if (!exists()) return;
    for (Instance* other : find_all_touched(object_type<T>)) {
      if (exists() && other->exists()) handler(static_cast<T&>(*other));
    }
  }

  // With `precise`, these mind per-pixel masks; without it, only boxes.

  template <class T>
  T* collision_point(double atX, double atY, bool precise) const {
    return collision_line<T>(atX, atY, atX, atY, precise);
  }
  template <class T>
  T* collision_line(double x1, double y1, double x2, double y2, bool precise) const {
    return static_cast<T*>(find_on_line(object_type<T>, {x1, y1}, {x2, y2}, precise));
  }
  template <class T>
  T* collision_circle(double atX, double atY, double radius, bool precise) const {
    return static_cast<T*>(find_in_circle(object_type<T>, {atX, atY}, radius, precise));
  }
  bool touches_line(Point from, Point to, bool precise) const;
  bool touches_circle(Point centre, double radius, bool precise) const;

  Instance* find_at_place(const ObjectType& type, double atX, double atY) const;
  Instance* find_on_line(const ObjectType& type, Point from, Point to, bool precise) const;
  Instance* find_in_circle(const ObjectType& type, Point centre, double radius, bool precise) const;
  std::vector<Instance*> find_all_touched(const ObjectType& type) const;

 private:
  friend class engine::World;
  template <class T>
  friend class Handle;

  enum class State { active, deactivated, gone };

  void run_alarms();
  void move();
  void animate();
  bool meets_solid(double atX, double atY) const;

  const ObjectType* type_ = nullptr;
  State state_ = State::active;
  bool placed_ = false;
  float speed_ = 0;
  float direction_ = 0;
  float hspeed_ = 0;
  float vspeed_ = 0;
  Path path_;
  double pathSpeed_ = 0;
  /// Handles watch this to learn that the instance has been freed. It is made for the first of them.
  mutable std::shared_ptr<void> lifeline_;
};

}  // namespace ixla
