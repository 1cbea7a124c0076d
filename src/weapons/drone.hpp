#pragma once

#include "core/timer.hpp"
#include "effects/carried_glow.hpp"

namespace ixla {

/// The weapon that is thrown and comes back. On its way out it bounces off walls; on its way home it passes through
/// them. Both ways it hurts every enemy it overlaps, in every step.
class obj_fx_bulletDrone : public Object<obj_fx_bulletDrone> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_bulletDrone", .sprite = spr_fx_bullet_drone_open, .depth = 41};

  void create() override;
  void step() override;
  void collisions() override;
  void draw() override;
  void onDestroy() override { glow.putOut(); }

 private:
  void flyOut();
  void pullHome();

  static constexpr double d_time = 0.35;  ///< Seconds until it turns for home.
  static constexpr double r_time = 0.05;  ///< Seconds between two pulls towards the player.

  CarriedGlow glow;
  bool flyHome = false;
  Timer d_timer{d_time};
  Timer r_timer{r_time};
};

}  // namespace ixla
