#pragma once

#include "weapons/bouncing_shot.hpp"

namespace ixla {

/// The saw gun's blade. It cuts on through its victims, and outlives its time for as long as it is inside one.
class obj_fx_bulletSaw : public Object<obj_fx_bulletSaw, BouncingShot> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_bulletSaw", .sprite = spr_fx_bullet_saw, .depth = 41};

  obj_fx_bulletSaw();

  void create() override;
  void step() override;
  void endStep() override;

 private:
  void clang() const;
  void playSound(Sound sound) const { audio_play_sound_on(s_emit, sound, false, 1); }

  AudioEmitter s_emit;
};

}  // namespace ixla
