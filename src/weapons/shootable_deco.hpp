#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Decor that reacts to being shot: lamps, small crates, barrels and weeds. Shots fly on through it.
class obj_par_shootableDeco : public Object<obj_par_shootableDeco> {
 public:
  static constexpr ObjectInfo info{.name = "obj_par_shootableDeco", .sprite = spr_editor_par_shootableDeco};

  bool broke = false;  ///< Shot already, so that further shots do nothing.
  bool hit = false;    ///< Brushed by a kick, which breaks nothing.

 private:
  friend void scr_hitShootableDeco(obj_par_shootableDeco& deco);

  /// What the first shot does: a lamp goes out, a crate or barrel is destroyed, a weed is cut.
  virtual void onShot() {}
};

/// The one way in which a shot reaches decor.
void scr_hitShootableDeco(obj_par_shootableDeco& deco);
/// Hits the first piece of decor that the shot overlaps.
void hitTouchedDeco(const Instance& shot);

}  // namespace ixla
