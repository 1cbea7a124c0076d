#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// The cries of a creature. Each comes from where the creature stood when it began.
class Voice {
 public:
  /// The distances are those of the emitter's falloff.
  Voice(double reference, double maximum) { audio_emitter_falloff(s_emit, reference, maximum, 1); }

  void roar(const Instance& self, Sound sound) { play(self, sound, roarPriority); }
  void mutter(const Instance& self) { play(self, snd_enemy_kadaver_idle2, mutterPriority); }

 private:
  static constexpr double roarPriority = 1;
  static constexpr double mutterPriority = 0.5;  ///< It outlasts the blips of bursts, and gives way to the rest.

  void play(const Instance& self, Sound sound, double priority) {
    audio_emitter_position(s_emit, self.x, self.y);
    audio_play_sound_on(s_emit, sound, false, priority);
  }

  AudioEmitter s_emit;
};

}  // namespace ixla
