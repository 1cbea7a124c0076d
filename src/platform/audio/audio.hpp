#pragma once

#include "platform/census.hpp"
#include "platform/resource.hpp"

namespace ixla {
namespace engine {
class Mixer;
}

/// A place that sounds come from. When it ends, so does whatever still plays on it.
class AudioEmitter {
 public:
  AudioEmitter() = default;
  AudioEmitter(const AudioEmitter&) = delete;
  AudioEmitter& operator=(const AudioEmitter&) = delete;
  ~AudioEmitter();

  struct Placement {
    double x = 0;
    double y = 0;
    double reference = 100;   ///< Beyond this distance a sound grows quieter, as (distance / reference) ^ -factor.
    double maximum = 100000;  ///< No limit: the sound keeps fading beyond it.
    double factor = 1;
  };
  Placement placement;

 private:
  friend engine::Mixer;
  mutable int voices_ = 0;
  [[no_unique_address]] engine::Census<AudioEmitter> census_;
};

void audio_emitter_position(AudioEmitter& emitter, double x, double y);
void audio_emitter_falloff(AudioEmitter& emitter, double reference, double maximum, double factor);
/// The listener looks into the screen, so what lies to its right is heard on the right.
void audio_listener_position(double x, double y);

/// When the voices run out, a sound takes the place of one whose priority is no higher.
void audio_play_sound(Sound sound, double priority, bool loop);
void audio_play_sound_on(const AudioEmitter& emitter, Sound sound, bool loop, double priority);

// These act on every voice that plays the sound.

void audio_stop_sound(Sound sound);
bool audio_is_playing(Sound sound);
/// Fades the sound to `gain`, at which it also plays from then on.
void audio_sound_gain(Sound sound, double gain, double milliseconds);
/// In seconds.
double audio_sound_length(Sound sound);

}  // namespace ixla
