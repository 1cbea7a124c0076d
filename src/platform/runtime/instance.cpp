/*
 * Registers object types by name and carries out what an instance does to itself: its end, its
 * motion, its alarms and its animation. Motion is held twice, as speed with direction and as two
 * components, and `motion_set` and `set_velocity` each rewrite both forms, so other code changes
 * speed through them. `move` applies friction, then gravity, then any path, and only then shifts
 * the position.
 */
#include "platform/runtime/instance.hpp"

#include <map>

#include "platform/graphics/draw.hpp"
#include "platform/runtime/object.hpp"
#include "platform/runtime/world.hpp"

namespace ixla {
namespace {

using engine::World;

/// Filled before `main`, from many source files.
std::map<std::string_view, const ObjectType*>& types_by_name() {
  // Built on the first call, so a registration that runs before `main` finds the map ready
  // whichever source file starts first.
  static std::map<std::string_view, const ObjectType*> types;
  return types;
}

}  // namespace

// The key is a view of the type's own name, and a later type of the same name replaces the
// earlier.
void engine::register_type(const ObjectType& type) { types_by_name()[type.info.name] = &type; }

const ObjectType* engine::find_type(std::string_view name) {
  const auto found = types_by_name().find(name);
  return found == types_by_name().end() ? nullptr : found->second;
}

Instance& instance_create(double x, double y, const ObjectType& type) { return World::current().create({&type, x, y}); }

void instance_deactivate_all(const Instance& except) {
  for (Instance* instance : every_object.instances) World::set_active(*instance, instance == &except);
}

void instance_activate_all() { instance_activate_object(every_object); }

void instance_activate_object(const ObjectType& type) {
  for (Instance* instance : type.instances) World::set_active(*instance, true);
}

void Instance::instance_destroy() {
  // Only `gone` stops it, so a deactivated instance can still be destroyed.
  if (state_ == State::gone) return;
  World::current().remove(*this);
  onDestroy();
}

void Instance::draw_self() const {
  draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}

void Instance::motion_set(double direction, double speed) {
  // Wraps any angle into one turn: -90 becomes -90 + 360 = 270, and 450 becomes 90.
  direction_ = static_cast<float>(direction - 360 * floor(direction / 360));
  speed_ = static_cast<float>(speed);
  hspeed_ = static_cast<float>(lengthdir_x(speed_, direction_));
  vspeed_ = static_cast<float>(lengthdir_y(speed_, direction_));
}

void Instance::set_velocity(double hspeed, double vspeed) {
  hspeed_ = static_cast<float>(hspeed);
  vspeed_ = static_cast<float>(vspeed);
  // Speed comes out as a length, never negative, and a standstill loses its heading, which
  // `motion_set` keeps at speed 0.
  speed_ = static_cast<float>(point_distance(0, 0, hspeed_, vspeed_));
  direction_ = static_cast<float>(point_direction(0, 0, hspeed_, vspeed_));
}

void Instance::motion_add(double direction, double speed) {
  set_velocity(hspeed_ + lengthdir_x(speed, direction), vspeed_ + lengthdir_y(speed, direction));
}

void Instance::path_start(Path path, double speed) {
  path_ = std::move(path);
  pathSpeed_ = speed;
}

void Instance::run_alarms() {
  static constexpr std::array handlers{&Instance::alarm0, &Instance::alarm1, &Instance::alarm2,  &Instance::alarm3,
                                       &Instance::alarm4, &Instance::alarm5, &Instance::alarm6,  &Instance::alarm7,
                                       &Instance::alarm8, &Instance::alarm9, &Instance::alarm10, &Instance::alarm11};
  // All count before any fires, so one that another's handler sets waits its full number of steps.
  std::array<bool, handlers.size()> due{};
  for (std::size_t i = 0; i < handlers.size(); ++i) due[i] = alarm[i].tick();
  for (std::size_t i = 0; i < handlers.size(); ++i) {
    // An earlier handler may have set this alarm again in the same step; it then has steps left
    // and waits for them.
    if (!due[i] || alarm[i].steps_left() != 0) continue;
    (this->*handlers[i])();
    if (!exists() || World::current().is_leaving_room()) return;
  }
}

void Instance::move() {
  // Friction stops at zero instead of reversing: 0.3 less 0.5 gives 0, and -3 less 0.5 gives -2.5.
  if (friction != 0 && speed_ != 0) set_speed(sign(speed_) * std::max(0.0F, abs(speed_) - friction));
  if (gravity != 0) motion_add(gravity_direction, gravity);
  if (!path_.is_finished()) {
    const Point reached = path_.advance({x, y}, pathSpeed_);
    // Faces the way travelled and clears both components, so the sums below add nothing to the
    // path's own step.
    motion_set(point_direction(x, y, reached.x, reached.y), 0);
    x = static_cast<float>(reached.x);
    y = static_cast<float>(reached.y);
  }
  x += hspeed_;
  y += vspeed_;
}

void Instance::animate() {
  if (!sprite_index) return;
  image_index += image_speed;
  const auto frames = static_cast<float>(sprite_get_number(sprite_index));
  if (image_index >= 0 && image_index < frames) return;
  // Works in both directions: with 4 frames, 4.5 wraps to 0.5 and -0.5 to 3.5. It comes before
  // `animationEnd`, so the handler sees the wrapped index.
  image_index -= frames * floor(image_index / frames);
  animationEnd();
}

}  // namespace ixla
