#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio.hpp"
#include "platform/audio/sounds.hpp"
#include "platform/current.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/runtime/numbers.hpp"

namespace ixla::engine {

class Channel;
class Speakers;

enum class AudioOutput { none, device, loopback };

/// Keeps what plays, how loud and for how long. It goes by the clock alone, so the game sees the same with or without
/// anything to hear it on.
class Mixer : public Current<Mixer> {
 public:
  static constexpr int sample_rate = 44100;
  static constexpr int most_voices = 64;

  /// When the device cannot be opened it says so, and goes on as with `none`.
  Mixer(const Sounds& sounds, const Clock& clock, AudioOutput output);
  ~Mixer();

  /// Once a step: follows fades, emitters and the listener, and keeps the music coming.
  void update();
  /// Loopback only: what is heard next, as interleaved stereo.
  std::vector<float> render(int frames);
  int voice_count() const;

  void play(Sound sound, double priority, bool loop, const AudioEmitter* emitter);
  void stop(Sound sound);
  void stop_all_on(const AudioEmitter& emitter);
  bool is_playing(Sound sound) const;
  void fade(Sound sound, double gain, double milliseconds);
  double length(Sound sound) const { return sound ? sounds_[sound].seconds : 0; }
  void move_listener(Point position) { listener_ = position; }

 private:
  struct Fade {
    double from = 1;
    double to = 1;
    double start = 0;
    double end = 0;

    double gain_at(double time) const;
  };

  struct Voice {
    Sound sound;
    double priority = 0;
    double end = 0;
    const AudioEmitter* emitter = nullptr;
    std::unique_ptr<Channel> channel;  ///< Null when nothing is heard.
    bool isStopped = false;
  };

  bool is_live(const Voice& voice) const { return clock_.now() < voice.end; }
  bool make_room(double priority);
  void refresh(Voice& voice);
  void silence(Voice& voice);
  void forget_ended_before(double time);

  const Sounds& sounds_;
  const Clock& clock_;
  std::unique_ptr<Speakers> speakers_;
  std::vector<Fade> fades_;    ///< One for each sound.
  std::vector<Voice> voices_;  ///< Oldest first.
  Point listener_{};
};

}  // namespace ixla::engine
