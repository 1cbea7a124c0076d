#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// An effect with a sound of its own. After its animation it stays for a second, unseen, to let the sound ring out.
class SoundingBurst : public Instance {
 public:
  void animationEnd() override {
    image_speed = 0;
    visible = false;
    alarm[11] = room_speed();
  }
  void alarm11() override { instance_destroy(); }

 protected:
  /// The sound is at its loudest within `reference` pixels of the listener.
  void ring(Sound sound, double reference, double maximum, int priority) {
    audio_emitter_falloff(s_emit, reference, maximum, 1);
    audio_emitter_position(s_emit, x, y);
    audio_play_sound_on(s_emit, sound, false, priority);
  }
  void blip() { ring(snd_fx_burstBlip_med, 256, 460, 0); }

 private:
  AudioEmitter s_emit;
};

}  // namespace ixla
