#pragma once

#include "world/solids.hpp"

namespace ixla {

// Things move through the solids a pixel at a time, by the whole parts of their speeds. The fractions are dropped every
// step, so anything slower than a pixel a step stays where it is.

/// The parts of an instance that movement works on. Anything with these members converts to it.
struct Mover {
  template <class T>
  requires std::is_base_of_v<Instance, T> Mover(T& instance)
      : self(instance), vx(instance.vx), vy(instance.vy), platformTarget(instance.platformTarget) {}

  Instance& self;
  double& vx;
  double& vy;
  Handle<obj_par_Solid>& platformTarget;  ///< The solid it stands on. It is not carried along by it.
};

/// Whether the instance would overlap a solid if it were moved by this much.
inline bool solidAt(const Instance& self, double dx, double dy) {
  return self.place_meeting<obj_par_Solid>(self.x + dx, self.y + dy);
}

inline bool scr_OnGround(const Instance& self) { return solidAt(self, 0, 1); }
inline bool scr_OnGround_jelly(const Instance& self) { return solidAt(self, 0, 16); }

/// Whether the way one pixel along `vy` is closed. It keeps `platformTarget`, and a ceiling stops the rise.
bool scr_PlatformCheck(Mover mover);
inline bool scr_PlatformCheckSimple(Mover mover) { return scr_PlatformCheck(mover); }

/// Rises or falls by `vy`, which it leaves alone on landing. Returns whether a solid cut the move short.
bool moveVertically(Mover mover);
/// Steps up or down by a pixel where the ground one pixel along `direction` does.
void followSlope(Instance& self, int direction);
/// Walks by `vx`, over slopes, calling `beforePixel` ahead of each pixel. Returns whether a wall stopped it.
bool moveHorizontally(Mover mover, void (*beforePixel)(Mover) = nullptr, double stride = 1);
/// Rises or falls, and comes to rest on what it lands on.
bool moveVerticallyAndLand(Mover mover);

/// A whole step: first up or down, then sideways.
void scr_EntityStep(Mover mover);
/// The same at a quarter of the pace sideways.
void scr_EnemyStep(Mover mover);
/// The same, noting whether anything was hit.
void scr_colParticleStep(Mover mover, bool& hitWall);
/// Lands on nothing, and slips round corners on the way up or down.
void scr_BulletStep(Mover mover);

template <class T>
bool scr_PlaceMeetingException(const Instance& self, double x, double y, const Instance& exception) {
  for (const T& other : with<T>()) {
    if (&other != &exception && self.place_meeting(x, y, other)) return true;
  }
  return false;
}

}  // namespace ixla
