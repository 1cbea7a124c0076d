#pragma once

#include "core/timer.hpp"
#include "effects/carried_glow.hpp"
#include "world/entity.hpp"

namespace ixla {

/// A mech's level shot. It flies on through the player it kills, until it touches a solid or runs out.
class obj_enemy_mMech_Wav : public Object<obj_enemy_mMech_Wav, obj_par_Entity> {
 public:
  static constexpr ObjectInfo info{.name = "obj_enemy_mMech_Wav", .sprite = spr_enemy_mMech_wavFly, .depth = 44};

  void launch(int side);

  void create() override;
  void beginStep() override;
  void step() override;
  void endStep() override { x += sign(vx) * whole_steps(vx); }
  void draw() override;

 private:
  static constexpr double d_time = 2;        ///< Seconds of flight.
  static constexpr double smokeTime = 0.01;  ///< Seconds between sparks.

  int facing = 1;
  bool hitSolid = false;
  Timer d_timer{d_time};
  Timer smokeTimer{smokeTime};
};

/// A mech's lobbed mine: it coasts upwards, dashes at the player, and bounces about until it blows up.
class obj_enemy_mMech_Prox : public Object<obj_enemy_mMech_Prox, obj_par_Entity> {
 public:
  static constexpr ObjectInfo info{.name = "obj_enemy_mMech_Prox", .sprite = spr_enemy_mMech_prox_closed, .depth = 46};

  int fireDir = 1;

  void create() override;
  void step() override;
  void endStep() override;
  void draw() override;
  void onDestroy() override;

 private:
  // Seconds from the launch to the dash, and to the blast.
  static constexpr double r_time = 1;
  static constexpr double d_time = 3;

  void fly();
  void dashAtPlayer();
  void timeOut();

  CarriedGlow glow;
  bool launchInit = false;
  bool jumpedToTarget = false;
  Timer r_timer{r_time};
  Timer d_timer{d_time};
};

}  // namespace ixla
