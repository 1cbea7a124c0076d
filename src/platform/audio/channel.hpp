#pragma once

#include <memory>

#include "platform/audio/audio.hpp"
#include "platform/audio/sounds.hpp"
#include "platform/runtime/numbers.hpp"

namespace ixla::engine {

class OggReader;

/// Decoded sound, held by OpenAL.
class SampleBuffer {
 public:
  SampleBuffer();
  SampleBuffer(const SampleBuffer&) = delete;
  SampleBuffer& operator=(const SampleBuffer&) = delete;
  ~SampleBuffer();

  /// Takes the reader's next `frames`, or as many as are left. False when none were.
  bool fill(OggReader& reader, std::size_t frames, bool loop);
  unsigned id() const { return id_; }

 private:
  unsigned id_ = 0;
};

/// One sound being heard: an OpenAL source. It is silent until the first `keep_playing`.
class Channel {
 public:
  /// Plays a buffer, which must outlive the channel.
  Channel(const SampleBuffer& buffer, bool loop);
  /// Decodes the file a little ahead of what is heard.
  Channel(const SoundFile& file, bool loop);
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;
  ~Channel();

  void set_gain(double gain);
  void place(const AudioEmitter::Placement& emitter, Point listener);
  void keep_playing();

 private:
  struct Stream;

  Channel();
  int property(int name) const;
  void feed_stream();

  unsigned source_ = 0;
  double level_ = 1;
  std::unique_ptr<Stream> stream_;
};

}  // namespace ixla::engine
