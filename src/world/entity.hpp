#pragma once

#include "world/solids.hpp"

namespace ixla {

/// Whatever moves through the solids pixel by pixel.
class obj_par_Entity : public Object<obj_par_Entity> {
 public:
  static constexpr ObjectInfo info{.name = "obj_par_Entity", .sprite = spr_dev_par_entity};

  // Pixels a step; down is positive.
  double vx = 0;
  double vy = 0;
  Handle<obj_par_Solid> platformTarget;

  // What it touched as the step began. Any solid is ground, but only blocks are walls.
  bool onGround = false;
  bool cLeft = false;
  bool cRight = false;

  void create() override { feelContacts(); }
  void beginStep() override { feelContacts(); }
  /// Moves, and ends once it is outside the room.
  void endStep() override;

 private:
  void feelContacts();
};

/// What a hit splashes: red or green blood, or machine parts, in three sizes.
enum BloodType {
  ORGA_R_S = 1,
  ORGA_R_M,
  ORGA_R_L,
  MECH_S = 11,
  MECH_M,
  MECH_L,
  ORGA_G_S = 21,
  ORGA_G_M,
  ORGA_G_L,
};

/// Whatever takes damage.
class obj_par_ShootableEnt : public Object<obj_par_ShootableEnt, obj_par_Entity> {
 public:
  static constexpr ObjectInfo info{.name = "obj_par_ShootableEnt", .sprite = spr_dev_par_entity};

  double myHP = 1;
  BloodType bloodType = MECH_S;
  bool gotHit = false;       ///< Set by every hit, for the victim to react to and clear.
  bool hitCoolDown = false;  ///< While set, hits are ignored.
  bool destroyMe = true;     ///< Whether it ends when its hit points do.
  bool splashMove = false;   ///< Whether blasts push it.
  bool isDeco = false;       ///< Whether its end goes uncounted among the kills.
  bool active = false;       ///< Whether the jet's shots hurt it.

  void alarm11() override { hitCoolDown = false; }
};

struct obj_par_Enemy : Object<obj_par_Enemy, obj_par_ShootableEnt> {
  static constexpr ObjectInfo info{.name = "obj_par_Enemy", .sprite = spr_dev_par_entity};
};

}  // namespace ixla
