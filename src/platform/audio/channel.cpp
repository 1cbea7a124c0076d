#include "platform/audio/channel.hpp"

#include <al.h>
#include <alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/audio/ogg_reader.hpp"

namespace ixla::engine {
namespace {

/// For panning, the listener sits this many pixels in front of the screen, so that a passing sound glides across.
constexpr double listener_setback = 900;
/// What each ear gets of a centred mono sound. Stereo is brought down to it, so the files' loudness keeps its balance.
constexpr double centre_level = 0.6;

// A stream gets a second and a half ahead, which outlasts a stall, but takes several steps to get there.
constexpr std::size_t chunk_frames = 4096;
constexpr int chunks_ahead = 16;
constexpr int chunks_at_once = 3;

}  // namespace

SampleBuffer::SampleBuffer() { alGenBuffers(1, &id_); }

SampleBuffer::~SampleBuffer() { alDeleteBuffers(1, &id_); }

bool SampleBuffer::fill(OggReader& reader, std::size_t frames, bool loop) {
  std::vector<std::int16_t> space(frames * reader.channels());
  const std::span samples = reader.read(space, loop);
  if (samples.empty()) return false;
  alBufferData(id_, reader.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), reader.rate());
  return true;
}

struct Channel::Stream {
  OggReader reader;
  bool loop;
  std::array<SampleBuffer, chunks_ahead> ring;
  std::size_t chunksQueued = 0;
};

Channel::Channel() {
  alGenSources(1, &source_);
  alSource3f(source_, AL_POSITION, 0, 0, -1);
}

Channel::Channel(const SampleBuffer& buffer, bool loop) : Channel() {
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer.id()));
  alSourcei(source_, AL_LOOPING, loop);
}

Channel::Channel(const SoundFile& file, bool loop) : Channel() {
  stream_.reset(new Stream{OggReader(file.path), loop});
  if (!file.isStereo) return;
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  level_ = centre_level;
}

Channel::~Channel() { alDeleteSources(1, &source_); }

void Channel::set_gain(double gain) { alSourcef(source_, AL_GAIN, static_cast<float>(gain * level_)); }

void Channel::place(const AudioEmitter::Placement& emitter, Point listener) {
  // The set-back gives only the direction. The distance is the room's, and nearer than the reference is no louder.
  const double across = emitter.x - listener.x;
  const double distance = std::max(std::hypot(across, emitter.y - listener.y), emitter.reference);
  const double scale = distance / std::hypot(across, listener_setback);
  alSource3f(source_, AL_POSITION, static_cast<float>(across * scale), 0,
             static_cast<float>(-listener_setback * scale));
  alSourcef(source_, AL_REFERENCE_DISTANCE, static_cast<float>(emitter.reference));
  alSourcef(source_, AL_MAX_DISTANCE, static_cast<float>(emitter.maximum));
  alSourcef(source_, AL_ROLLOFF_FACTOR, static_cast<float>(emitter.factor));
}

void Channel::keep_playing() {
  // Asked before feeding: a stream that ran dry has all its chunks taken back, and so repeats none when it goes on.
  const int state = property(AL_SOURCE_STATE);
  if (stream_) feed_stream();
  const bool ranDry = stream_ && state == AL_STOPPED && property(AL_BUFFERS_QUEUED) > 0;
  if (state == AL_INITIAL || ranDry) alSourcePlay(source_);
}

int Channel::property(int name) const {
  ALint value = 0;
  alGetSourcei(source_, name, &value);
  return value;
}

void Channel::feed_stream() {
  std::array<ALuint, chunks_ahead> heard{};
  alSourceUnqueueBuffers(source_, property(AL_BUFFERS_PROCESSED), heard.data());
  for (int wanted = std::min(chunks_ahead - property(AL_BUFFERS_QUEUED), chunks_at_once); wanted > 0; --wanted) {
    SampleBuffer& chunk = stream_->ring[stream_->chunksQueued % chunks_ahead];
    if (!chunk.fill(stream_->reader, chunk_frames, stream_->loop)) return;
    const ALuint id = chunk.id();
    alSourceQueueBuffers(source_, 1, &id);
    ++stream_->chunksQueued;
  }
}

}  // namespace ixla::engine
