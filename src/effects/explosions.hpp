#pragma once

#include "core/timer.hpp"
#include "effects/sounding_burst.hpp"

namespace ixla {

/// Explosions only show and sound; the damage is done by whatever sets them off.
struct obj_fx_xplosionMed : Object<obj_fx_xplosionMed, SoundingBurst> {
  static constexpr ObjectInfo info{.name = "obj_fx_xplosionMed", .sprite = spr_fx_xplosionMed};

  void create() override;
};

/// An explosion that sets off others around it, at lengthening intervals of real time.
class ChainExplosion : public SoundingBurst {
 protected:
  void boom(Sound sound, int chunks);
  /// Counts the wait, and when it is over sets off an `explosion` nearby. Tells whether it did.
  bool spread(const ObjectType& explosion, double slowing);

 private:
  static constexpr double subXplTime = 0.1;  ///< Seconds until the first.

  Timer subXplTimer{subXplTime};
};

class obj_fx_xplosionBig : public Object<obj_fx_xplosionBig, ChainExplosion> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_xplosionBig", .sprite = spr_fx_xplosionBig};

  void create() override;
  void step() override;

 private:
  int subXplCount = 4;
};

/// The tank bursting: shards, and large explosions for as long as it lasts.
class obj_fx_xplosionGlass : public Object<obj_fx_xplosionGlass, ChainExplosion> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_xplosionGlass", .sprite = spr_fx_xplosionMed};

  void create() override;
  void step() override;

 private:
  ParticleSystem system;
};

/// A pop that pulls the picture's colours apart.
struct obj_fx_distortionBlob : Object<obj_fx_distortionBlob, SoundingBurst> {
  static constexpr ObjectInfo info{.name = "obj_fx_distortionBlob", .sprite = spr_fx_distortionBlob, .depth = -5};

  void create() override;
};

/// A medium explosion.
void explodeAt(Point centre);
/// The same, up to `reach` pixels from `centre` along each axis.
void explodeNear(Point centre, int reach);
/// A distortion blob anywhere in the view.
void distortView();

}  // namespace ixla
