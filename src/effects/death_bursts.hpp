#pragma once

#include "effects/fading.hpp"
#include "effects/sounding_burst.hpp"

namespace ixla {

/// The player's death: a flash, and a ragged star of lightning.
struct obj_deathSparkDisk : Object<obj_deathSparkDisk, SoundingBurst> {
  static constexpr ObjectInfo info{.name = "obj_deathSparkDisk", .sprite = spr_fx_deathSparkDisk, .depth = -5};

  void create() override;
};

/// An enemy's death.
class DeathFlash : public PlayOnce {
 public:
  Colour colorD = c_white;  ///< The tint, which the dying enemy chooses.

  void create() override;
  void draw() override;
};

struct obj_deathSparkDisk_enS : Object<obj_deathSparkDisk_enS, DeathFlash> {
  static constexpr ObjectInfo info{.name = "obj_deathSparkDisk_enS", .sprite = spr_fx_deathSparkDisk_enS, .depth = -5};
};

struct obj_deathSparkDisk_enM : Object<obj_deathSparkDisk_enM, DeathFlash> {
  static constexpr ObjectInfo info{.name = "obj_deathSparkDisk_enM", .sprite = spr_fx_deathSparkDisk_enM, .depth = -5};
};

struct obj_deathSparkDisk_enL : Object<obj_deathSparkDisk_enL, DeathFlash> {
  static constexpr ObjectInfo info{.name = "obj_deathSparkDisk_enL", .sprite = spr_fx_deathSparkDisk, .depth = -5};
};

}  // namespace ixla
