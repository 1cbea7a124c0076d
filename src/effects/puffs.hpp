#pragma once

#include "effects/fading.hpp"

namespace ixla {

struct obj_fx_Dust : Object<obj_fx_Dust, Fading<>> {
  static constexpr ObjectInfo info{.name = "obj_fx_Dust", .sprite = spr_fx_dust, .depth = -10};

  obj_fx_Dust() : Object(0.05) {}

  void create() override;
};

/// Four puffs about the feet of a body that has just landed.
void raiseLandingDust(const Instance& body);

/// The trail of a rocket.
struct obj_fx_smoke : Object<obj_fx_smoke, Fading<>> {
  static constexpr ObjectInfo info{.name = "obj_fx_smoke", .sprite = spr_fx_smoke};

  obj_fx_smoke() : Object(0.05, slowWidening) {}

  void create() override;
};

/// A puff of flame from an engine.
class Exhaust : public Fading<> {
 public:
  void create() override;

 protected:
  /// Unturned, it blows to the left.
  explicit Exhaust(float angle = 0) : Fading(0.05, slowWidening) { image_angle = angle; }
};

struct obj_fx_jetBurst : Object<obj_fx_jetBurst, Exhaust> {
  static constexpr ObjectInfo info{.name = "obj_fx_jetBurst", .sprite = spr_fx_jetBurst, .depth = -101};
};

struct obj_fx_jumpFXFloor : Object<obj_fx_jumpFXFloor, PlayOnce> {
  static constexpr ObjectInfo info{.name = "obj_fx_jumpFXFloor", .sprite = spr_fx_jumpFXFloor, .depth = -10};
};

// These two are named for the side that the wall is on.

struct obj_fx_jumpFXWallL : Object<obj_fx_jumpFXWallL, PlayOnce> {
  static constexpr ObjectInfo info{.name = "obj_fx_jumpFXWallL", .sprite = spr_fx_jumpFXWallL, .depth = -10};
};

struct obj_fx_jumpFXWallR : Object<obj_fx_jumpFXWallR, PlayOnce> {
  static constexpr ObjectInfo info{.name = "obj_fx_jumpFXWallR", .sprite = spr_fx_jumpFXWallR, .depth = -10};
};

/// Marks a broken crate.
struct obj_fx_poof : Object<obj_fx_poof, PlayOnce> {
  static constexpr ObjectInfo info{.name = "obj_fx_poof", .sprite = spr_fx_poof, .depth = 1};

  void create() override;
};

}  // namespace ixla
