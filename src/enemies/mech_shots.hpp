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
  int facing = 1;
  bool hitSolid = false;
  Timer d_timer{2};
  Timer smokeTimer{0.01};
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
  void fly();
  void dashAtPlayer();
  void timeOut();
  void rollOnePixel();

  CarriedGlow glow;
  bool launchInit = false;
  bool jumpedToTarget = false;
  Timer r_timer{1};
  Timer d_timer{3};
};

}  // namespace ixla
