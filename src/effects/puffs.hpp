#pragma once

#include "effects/fading.hpp"

namespace ixla {

class obj_fx_Dust : public Object<obj_fx_Dust, Fading<>> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_Dust", .sprite = spr_fx_dust, .depth = -10};

  obj_fx_Dust() : Object(0.05) {}

  void create() override;
};

/// Four puffs about the feet of a body that has just landed.
void raiseLandingDust(const Instance& body);

/// The trail of a rocket.
class obj_fx_smoke : public Object<obj_fx_smoke, Fading<>> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_smoke", .sprite = spr_fx_smoke};

  obj_fx_smoke() : Object(0.05, slowWidening) {}

  void create() override;
};

/// The jet's exhaust.
class obj_fx_jetBurst : public Object<obj_fx_jetBurst, Fading<>> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_jetBurst", .sprite = spr_fx_jetBurst, .depth = -101};

  obj_fx_jetBurst() : Object(0.05, slowWidening) {}

  void create() override;
};

class obj_fx_jumpFXFloor : public Object<obj_fx_jumpFXFloor, PlayOnce> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_jumpFXFloor", .sprite = spr_fx_jumpFXFloor, .depth = -10};
};

// These two are named for the side that the wall is on.

class obj_fx_jumpFXWallL : public Object<obj_fx_jumpFXWallL, PlayOnce> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_jumpFXWallL", .sprite = spr_fx_jumpFXWallL, .depth = -10};
};

class obj_fx_jumpFXWallR : public Object<obj_fx_jumpFXWallR, PlayOnce> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_jumpFXWallR", .sprite = spr_fx_jumpFXWallR, .depth = -10};
};

/// Marks a broken crate.
class obj_fx_poof : public Object<obj_fx_poof, PlayOnce> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_poof", .sprite = spr_fx_poof, .depth = 1};

  void create() override;
};

}  // namespace ixla
