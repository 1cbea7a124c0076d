#pragma once

#include "weapons/rocket_like.hpp"

namespace ixla {

/// A rocket keeps pointing the way it was launched, however its path bends.
class Rocket : public RocketLike {
 public:
  void create() override;

 protected:
  Rocket(const ObjectType& targets, double fallRate) : RocketLike(targets), grav(fallRate) {}

  void steer() override;
  void drawPointing(double angle) const;

 private:
  double grav;
};

/// The rocket launcher's shot. It drops as it flies.
class obj_fx_bulletRox : public Object<obj_fx_bulletRox, Rocket> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_bulletRox", .sprite = spr_fx_Rocket, .depth = 43};

  obj_fx_bulletRox();

  void create() override;
  void draw() override { drawPointing(ia); }

 private:
  void strike(Instance* target) override;

  double ia = 0;  ///< The aim that it was fired along.
};

/// The turret's shot. It flies straight, through every enemy, and hurts only the player.
class obj_fx_turretRox : public Object<obj_fx_turretRox, Rocket> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_turretRox", .sprite = spr_fx_Rocket, .depth = 43};

  obj_fx_turretRox();

  double targetDir = 0;  ///< For its creator to set. It takes off that way in its first step.

  void draw() override { drawPointing(targetDir); }

 private:
  void steer() override;
  void strike(Instance* target) override;

  bool targetSet = false;
};

}  // namespace ixla
