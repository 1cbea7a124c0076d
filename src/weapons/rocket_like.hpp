#pragma once

#include "core/timer.hpp"
#include "world/entity.hpp"

namespace ixla {

/// A shot that trails smoke and flies until it meets a target or a solid, or its fuse runs out. It moves without
/// looking and finds what it has run into as the next step begins, so it may end a little way inside a wall.
class RocketLike : public obj_par_Entity {
 public:
  void create() override;
  void beginStep() override;
  void step() override;
  void endStep() override;

 protected:
  explicit RocketLike(const ObjectType& targets = object_type<obj_par_ShootableEnt>) : targetKind(targets) {}

  /// Changes the velocity, once a step.
  virtual void steer() {}
  /// The end of its flight. `target` is what it met; null at a solid, at the end of the fuse, or if that is gone.
  virtual void strike(Instance* target) = 0;

 private:
  void probe();

  // Seconds.
  static constexpr double d_time = 1.2;
  static constexpr double smokeTime = 0.01;

  const ObjectType& targetKind;
  Handle<Instance> shootableEnt;
  bool hitSomething = false;
  Timer d_timer{d_time};
  Timer smokeTimer{smokeTime};
};

}  // namespace ixla
