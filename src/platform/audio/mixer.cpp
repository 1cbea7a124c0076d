/*
 * Keeps a list of voices whose ends are reckoned by the clock, and makes their channels follow.
 * `play` makes room, adds a voice and refreshes it at once; `update` drops the voices that ended
 * long enough ago and refreshes the others. Stopping only silences a voice, which stays listed for
 * a while, so being in the list does not mean being live. An emitter's `voices_` counts the voices
 * that point to it, and `silence` cuts that link.
 */
#include "platform/audio/mixer.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <tuple>

#include "platform/audio/speakers.hpp"

namespace ixla::engine {
namespace {

constexpr double second = 1e6;
constexpr double millisecond = 1e3;
constexpr double never = std::numeric_limits<double>::infinity();

/// An ended voice keeps its channel this long: the device lags the clock, and a stopped sound must not click.
constexpr double lingering_time = 250 * millisecond;
// Room for 64 live voices and as many ended ones that still linger.
constexpr int most_channels = 2 * Mixer::most_voices;

}  // namespace

double Mixer::Fade::gain_at(double time) const {
  // The end is tested first, so a fade of no length gives `to` there instead of dividing by zero.
  // A fade from 1 to 0 over 200 ms gives 0.75 after 50 ms.
  return time >= end ? to : std::lerp(from, to, (time - start) / (end - start));
}

Mixer::Mixer(const Sounds& sounds, const Clock& clock, AudioOutput output)
    : sounds_(sounds), clock_(clock), fades_(sounds.files().size()) {
  if (output == AudioOutput::none) return;
  speakers_ = output == AudioOutput::device ? Speakers::open_device(most_channels)
                                            : Speakers::open_loopback(most_channels, sample_rate);
  if (!speakers_) {
    std::cerr << "No sound device could be opened. The game goes on in silence.\n";
  } else if (output == AudioOutput::device) {
    speakers_->decode_ahead(sounds);
  }
}

// Loops end at infinity too, so this silences every voice. An emitter that outlives the mixer is
// left with a count of 0 and does not call it.
Mixer::~Mixer() { forget_ended_before(never); }

void Mixer::update() {
  forget_ended_before(clock_.now() - lingering_time);
  for (Voice& voice : voices_) refresh(voice);
}

std::vector<float> Mixer::render(int frames) {
  std::vector<float> samples(2 * static_cast<std::size_t>(frames));
  if (speakers_) speakers_->render(samples);
  return samples;
}

int Mixer::voice_count() const {
  return static_cast<int>(std::ranges::count_if(voices_, [this](const Voice& voice) { return is_live(voice); }));
}

void Mixer::play(Sound sound, double priority, bool loop, const AudioEmitter* emitter) {
  // The sound is tested first, so that a null one takes no other's place.
  if (!sound || !make_room(priority)) return;
  const SoundFile& file = sounds_[sound];
  voices_.push_back({.sound = sound,
                     .priority = priority,
                     .end = loop ? never : clock_.now() + file.seconds * second,
                     .emitter = emitter,
                     .channel = speakers_ ? speakers_->open_channel(file, loop) : nullptr});
  if (emitter != nullptr) ++emitter->voices_;
  refresh(voices_.back());
}

void Mixer::stop(Sound sound) {
  for (Voice& voice : voices_) {
    if (voice.sound == sound) silence(voice);
  }
}

void Mixer::stop_all_on(const AudioEmitter& emitter) {
  for (Voice& voice : voices_) {
    if (voice.emitter == &emitter) silence(voice);
  }
}

bool Mixer::is_playing(Sound sound) const {
  return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.sound == sound && is_live(voice); });
}

void Mixer::fade(Sound sound, double gain, double milliseconds) {
  if (!sound) return;
  const double now = clock_.now();
  Fade& fade = fades_[sound.index];
  // Starts from the gain reached by now, so that replacing an unfinished fade makes no jump:
  // halfway from 1 to 0, the new one starts at 0.5.
  fade = {fade.gain_at(now), std::max(gain, 0.0), now, now + milliseconds * millisecond};
  for (Voice& voice : voices_) {
    if (voice.sound == sound) refresh(voice);
  }
}

bool Mixer::make_room(double priority) {
  // With the channels used up, ended voices go at once instead of lingering.
  if (voices_.size() >= most_channels) forget_ended_before(clock_.now());
  if (voice_count() < most_voices) return true;
  // Among equals the oldest goes, but a loop last of all: nothing would start it again.
  const auto worth = [this](const Voice& voice) {
    // False sorts before true, so live voices come first, then the lowest priority, then those
    // that end by themselves. Of a loop at 2, a plain sound at 2 and one at 5, the plain sound at
    // 2 goes.
    return std::tuple(!is_live(voice), voice.priority, voice.end == never);
  };
  Voice& least = *std::ranges::min_element(voices_, {}, worth);
  if (least.priority > priority) return false;
  silence(least);
  return true;
}

void Mixer::refresh(Voice& voice) {
  // A stopped voice must stay at gain 0 until it is dropped; a refresh would make it heard again.
  if (!voice.channel || voice.isStopped) return;
  voice.channel->set_gain(fades_[voice.sound.index].gain_at(clock_.now()));
  if (voice.emitter != nullptr) voice.channel->place(voice.emitter->placement, listener_);
  voice.channel->keep_playing();
}

void Mixer::silence(Voice& voice) {
  voice.isStopped = true;
  // A voice that had already ended keeps its earlier end. Clearing the emitter below keeps a
  // second call from lowering its count twice.
  voice.end = std::min(voice.end, clock_.now());
  if (voice.channel) voice.channel->set_gain(0);
  if (voice.emitter != nullptr) --voice.emitter->voices_;
  voice.emitter = nullptr;
}

void Mixer::forget_ended_before(double time) {
  const auto hasEnded = [time](const Voice& voice) { return voice.end <= time; };
  for (Voice& voice : voices_) {
    if (hasEnded(voice)) silence(voice);
  }
  std::erase_if(voices_, hasEnded);
}

}  // namespace ixla::engine
