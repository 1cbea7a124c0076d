/*
 * Builds deaths out of effect instances created at a point, keeping no state of its own. The flash
 * and the blood are separate steps that `burstOpen` joins, while `blowApart` joins machine blood
 * to an explosion and has no flash.
 */
#include "enemies/remains.hpp"

#include "effects/death_bursts.hpp"
#include "effects/debris.hpp"
#include "effects/explosions.hpp"
#include "effects/splats.hpp"

namespace ixla {
namespace {

template <class Drop, class Splat>
void spill(Point at, int drops) {
  // A count of zero or less makes no drops, but the splat still appears.
  for (int i = 0; i < drops; ++i) instance_create<Drop>(at.x, at.y);
  instance_create<Splat>(at.x, at.y);
}

}  // namespace

void deathFlash(Point at, Flash size, Blood blood) {
  // Machine blood falls through to yellow.
  const Colour colour = blood == Blood::red ? c_red : blood == Blood::green ? c_lime : c_yellow;
  if (size == Flash::small) {
    instance_create<obj_deathSparkDisk_enS>(at.x, at.y).colorD = colour;
  } else {
    instance_create<obj_deathSparkDisk_enM>(at.x, at.y).colorD = colour;
  }
}

void spillBlood(Point at, Blood blood, int drops) {
  switch (blood) {
    case Blood::red: return spill<obj_fx_bloodDrop, obj_fx_bloodSplat>(at, drops);
    case Blood::green: return spill<obj_fx_bloodDropG, obj_fx_bloodSplatG>(at, drops);
    case Blood::machine: return spill<obj_fx_bloodDropB, obj_fx_bloodSplatB>(at, drops);
  }
}

void burstOpen(Point at, Flash size, Blood blood, int drops) {
  deathFlash(at, size, blood);
  spillBlood(at, blood, drops);
}

void blowApart(Point at) {
  spillBlood(at, Blood::machine, 12);
  explodeNear(at, 16);
}

}  // namespace ixla
