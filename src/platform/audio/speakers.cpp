/*
 * Opens an OpenAL device or a loopback and makes channels for it. Short sounds are decoded once
 * into `decoded_`, by the background thread or by the first `open_channel` that needs them;
 * streamed ones are left to their channels. Entries are keyed by a SoundFile's address, so those
 * files must stay in place. Members end in reverse order: the thread is joined, then the buffers
 * go, then the context they belong to.
 */
#include "platform/audio/speakers.hpp"

#define AL_ALEXT_PROTOTYPES
#include <al.h>
#include <alc.h>
#include <alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <vector>

#include "platform/audio/ogg_reader.hpp"

namespace ixla::engine {
namespace {

/// Finding no sound card, the drivers fill standard error with their own troubles, which would bury our one line.
ALCdevice* open_default_device_quietly() {
  const int standardError = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  // This turns standard error away for the whole process, so what other threads write meanwhile is
  // lost too.
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(standardError, STDERR_FILENO);
  close(nowhere);
  close(standardError);
  return device;
}

}  // namespace

struct Speakers::Connection {
  /// Null when there is no device, or it cannot play.
  static std::unique_ptr<Connection> to(ALCdevice* device, int channels, std::vector<ALCint> attributes) {
    if (device == nullptr) return nullptr;
    // The list is pairs of name and value with a 0 to close it, so the caller's pairs come first
    // and bring no 0 of their own.
    attributes.insert(attributes.end(),
                      {ALC_MONO_SOURCES, channels, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    // From here the connection owns the device, so a failure below closes it through the
    // destructor.
    std::unique_ptr<Connection> connection(new Connection{device, alcCreateContext(device, attributes.data())});
    if (connection->context == nullptr || !alcMakeContextCurrent(connection->context)) return nullptr;
    // Set on the current context, hence after making it current. With a reference of 100 and a
    // factor of 1, a sound 200 away has half its gain.
    alDistanceModel(AL_EXPONENT_DISTANCE);
    return connection;
  }

  ~Connection() {
    // A context must not be current when it is destroyed, and must be gone before its device is
    // closed.
    alcMakeContextCurrent(nullptr);
    if (context != nullptr) alcDestroyContext(context);
    alcCloseDevice(device);
  }

  ALCdevice* device;
  ALCcontext* context;
};

std::unique_ptr<Speakers> Speakers::open_device(int channels) {
  auto connection = Connection::to(open_default_device_quietly(), channels, {});
  return std::unique_ptr<Speakers>(connection ? new Speakers(std::move(connection)) : nullptr);
}

std::unique_ptr<Speakers> Speakers::open_loopback(int channels, int sampleRate) {
  auto connection = Connection::to(
      alcLoopbackOpenDeviceSOFT(nullptr), channels,
      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
  return std::unique_ptr<Speakers>(connection ? new Speakers(std::move(connection)) : nullptr);
}

Speakers::Speakers(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

Speakers::~Speakers() = default;

void Speakers::decode_ahead(const Sounds& sounds) {
  for (const SoundFile& file : sounds.files()) {
    // All entries exist before the thread starts, so that afterwards lookups from both threads
    // leave the map's shape alone.
    if (!file.is_streamed()) decoded_.try_emplace(&file);
  }
  decoder_ = std::jthread([this](const std::stop_token& token) {
    try {
      for (const auto& [file, entry] : decoded_) {
        // On closing, the thread is asked to stop and waited for, which takes no longer than the
        // sound in hand.
        if (!token.stop_requested()) decoded(*file);
      }
    } catch (const AssetError&) {
      return;  // The fault is told when that sound is played.
    }
  });
}

std::unique_ptr<Channel> Speakers::open_channel(const SoundFile& file, bool loop) {
  try {
    return file.is_streamed() ? std::make_unique<Channel>(file, loop) : std::make_unique<Channel>(decoded(file), loop);
  } catch (const AssetError& error) {
    std::cerr << error.what() << '\n';
    return nullptr;
  }
}

void Speakers::render(std::span<float> stereoSamples) {
  alcRenderSamplesSOFT(connection_->device, stereoSamples.data(), static_cast<ALCsizei>(stereoSamples.size() / 2));
}

const SampleBuffer& Speakers::decoded(const SoundFile& file) {
  Decoded& entry = decoded_[&file];
  // Each entry has its own lock, so playing a sound waits for the thread only when that same sound
  // is being decoded.
  const std::scoped_lock lock(entry.filling);
  if (!entry.isFilled) {
    OggReader reader(file.path);
    entry.buffer.fill(reader, reader.frames(), false);
    // Set last: if the reader throws, the entry stays unfilled and the next call tries again.
    entry.isFilled = true;
  }
  return entry.buffer;
}

}  // namespace ixla::engine
