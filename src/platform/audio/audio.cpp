/*
 * Passes the game's audio calls on to the current Mixer. Only an emitter's placement is written
 * here directly, and the mixer reads it whenever it refreshes a voice on that emitter. Voices
 * point to their emitter without owning it, so an emitter that still has some must have them
 * silenced before it goes.
 */
#include "platform/audio/audio.hpp"

#include "platform/audio/mixer.hpp"

namespace ixla {

using engine::Mixer;

AudioEmitter::~AudioEmitter() {
  // An emitter without voices ends without asking for the mixer at all.
  if (voices_ > 0) Mixer::current().stop_all_on(*this);
}

void audio_emitter_position(AudioEmitter& emitter, double x, double y) {
  emitter.placement.x = x;
  emitter.placement.y = y;
}

void audio_emitter_falloff(AudioEmitter& emitter, double reference, double maximum, double factor) {
  emitter.placement.reference = reference;
  emitter.placement.maximum = maximum;
  emitter.placement.factor = factor;
}

void audio_listener_position(double x, double y) { Mixer::current().move_listener({x, y}); }

void audio_play_sound(Sound sound, double priority, bool loop) {
  Mixer::current().play(sound, priority, loop, nullptr);
}

void audio_play_sound_on(const AudioEmitter& emitter, Sound sound, bool loop, double priority) {
  Mixer::current().play(sound, priority, loop, &emitter);
}

void audio_stop_sound(Sound sound) { Mixer::current().stop(sound); }
bool audio_is_playing(Sound sound) { return Mixer::current().is_playing(sound); }
void audio_sound_gain(Sound sound, double gain, double milliseconds) {
  Mixer::current().fade(sound, gain, milliseconds);
}
double audio_sound_length(Sound sound) { return Mixer::current().length(sound); }

}  // namespace ixla
