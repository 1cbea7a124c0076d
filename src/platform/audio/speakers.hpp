#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

#include "platform/audio/channel.hpp"

namespace ixla::engine {

/// An open OpenAL device and the sounds decoded for it. Its channels must end before it does.
class Speakers {
 public:
  /// Null when there is no sound device.
  static std::unique_ptr<Speakers> open_device(int channels);
  /// Speakers that play into `render` instead of into the room.
  static std::unique_ptr<Speakers> open_loopback(int channels, int sampleRate);
  ~Speakers();

  /// Decodes the short sounds in the background, so that none holds up the step in which it first plays.
  void decode_ahead(const Sounds& sounds);
  /// Null when the file has become unreadable since the game began.
  std::unique_ptr<Channel> open_channel(const SoundFile& file, bool loop);
  void render(std::span<float> stereoSamples);

 private:
  struct Connection;
  struct Decoded {
    std::mutex filling;
    SampleBuffer buffer;
    bool isFilled = false;
  };

  explicit Speakers(std::unique_ptr<Connection> connection);
  const SampleBuffer& decoded(const SoundFile& file);

  std::unique_ptr<Connection> connection_;
  std::map<const SoundFile*, Decoded> decoded_;  ///< Gains no entry while the decoder runs.
  std::jthread decoder_;
};

}  // namespace ixla::engine
