#pragma once

#include <vector>

#include "core/global.hpp"

namespace ixla::playthrough {

/// In each room the player takes a weapon if unarmed, destroys the bit box or the hive, and goes on to the next. The
/// stage ends in the last.
struct Stage {
  Weapon weapon;
  std::vector<Room> rooms;
};

inline const Stage itinerary[stageCount]{
    {Weapon::sprayGun,
     {in01_spawn, rm_sc01_spawn, rm_sc01_sector01, rm_sc01_01, rm_ailab_entry, rm_ailab_center, rm_ailab_sector01,
      rm_ailab_hangar01, rm_ailab_boss, rm_ailab_postboss, rm_ailab_hangar}},
    {Weapon::plasmaGun,
     {gs01_spawnCenter, gs01_topLeft, gs01_topLeft02, gs01_farLeft, gs01_lowerLeft, gs01_lowerLeft02, gs01_lowerCenter,
      gs01_lowerRight02, gs01_lowerRight, gs01_farRight, gs01_lowerRight, gs01_lowerRight02, gs01_lowerCenter}},
    {Weapon::nailGun,
     {rm_sc02_spawn, rm_sc02_entry, rm_sc02_top01, rm_sc02_top02, rm_sc02_exit, rm_sc02_preboss, gs01_hiveCenter}},
    {Weapon::blitzGun,
     {rm_sc03_spawn, rm_sc03_entry, rm_sc03_sector01, rm_sc03_sector02, rm_sc03_sector03, rm_sc03_sector04,
      rm_sc03_sector05, rm_sc03_hangar, jl_0_0}},
};

}  // namespace ixla::playthrough
