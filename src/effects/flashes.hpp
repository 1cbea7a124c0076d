#pragma once

#include "effects/fading.hpp"
#include "effects/lights.hpp"

namespace ixla {

/// A light that is gone within a tenth of a second.
class FlashDisk : public Fading<obj_lightGlow_parent> {
 protected:
  FlashDisk() : Fading(0.2) {}
};

/// The flash at a muzzle.
struct obj_fx_flashDiskS : Object<obj_fx_flashDiskS, FlashDisk> {
  static constexpr ObjectInfo info{.name = "obj_fx_flashDiskS", .sprite = spr_fx_flashDiskS, .depth = -5};

  void create() override { image_alpha = 0.75F; }
};

struct obj_fx_flashDiskXS : Object<obj_fx_flashDiskXS, FlashDisk> {
  static constexpr ObjectInfo info{.name = "obj_fx_flashDiskXS", .sprite = spr_fx_flashDiskXS, .depth = -5};
};

struct obj_fx_plasmaDiskS : Object<obj_fx_plasmaDiskS, FlashDisk> {
  static constexpr ObjectInfo info{.name = "obj_fx_plasmaDiskS", .sprite = spr_fx_plasmaDiskS, .depth = -5};
};

struct obj_fx_xplosionMed_Disk : Object<obj_fx_xplosionMed_Disk, FlashDisk> {
  static constexpr ObjectInfo info{.name = "obj_fx_xplosionMed_Disk", .sprite = spr_fx_xplosionMedDisk, .depth = -5};
};

// These two shine steadily. Whoever makes one moves it along, and destroys it.

struct obj_fx_plasmaDiskXS : Object<obj_fx_plasmaDiskXS, obj_lightGlow_parent> {
  static constexpr ObjectInfo info{.name = "obj_fx_plasmaDiskXS", .sprite = spr_fx_plasmaDiskXS, .depth = -5};

  void create() override { image_alpha = 0.35F; }
};

struct obj_fx_blitzSparkDisk : Object<obj_fx_blitzSparkDisk, obj_lightGlow_parent> {
  static constexpr ObjectInfo info{.name = "obj_fx_blitzSparkDisk", .sprite = spr_fx_blitzSparkDisk, .depth = -5};

  void create() override { image_alpha = 0.65F; }
};

}  // namespace ixla
