#pragma once

#include "core/global.hpp"
#include "core/timer.hpp"

namespace ixla {

class obj_lvl_ent_wpnPickup;

/// A station that keeps changing the gun on offer. Holding up in front of it opens the terminal.
class obj_ent_wpnSpawn : public Object<obj_ent_wpnSpawn> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ent_wpnSpawn", .sprite = spr_ent_wpnSpawnBG, .depth = 56};

  void offer(Weapon weapon);
  /// Stands empty for three seconds.
  void rest();

  void create() override;
  void alarm0() override { restock(); }
  void step() override;
  void draw() override;

 private:
  void restock();
  void shuffleOffer();
  void openTerminal();

  static constexpr double time = 0.8;  ///< Seconds between two changes of the offer.

  Handle<obj_lvl_ent_wpnPickup> wpn;
  Handle<Instance> icon;
  Weapon activeWpn = Weapon::drone;
  bool loaded = false;  ///< Neither in use nor resting.
  Timer timer{time};
};

}  // namespace ixla
