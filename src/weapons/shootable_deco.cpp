/*
 * Breaks decor on its first hit. The flag is set before `onShot` runs, so a reaction that strikes
 * the same piece again returns at once.
 */
#include "weapons/shootable_deco.hpp"

namespace ixla {
namespace {

const ObjectTypes<obj_par_shootableDeco> types;

}  // namespace

void scr_hitShootableDeco(obj_par_shootableDeco& deco) {
  if (deco.broke) return;
  deco.broke = true;
  deco.onShot();
}

void hitTouchedDeco(const Instance& shot) {
  if (auto* deco = shot.instance_place<obj_par_shootableDeco>(shot.x, shot.y)) scr_hitShootableDeco(*deco);
}

}  // namespace ixla
