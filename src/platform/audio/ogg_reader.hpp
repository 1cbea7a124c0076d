#pragma once

#include <tremor/ivorbisfile.h>

#include <cstdint>
#include <filesystem>
#include <span>

namespace ixla::engine {

/// Throws an AssetError unless every page is there and sound. The decoder would skip a damaged one without a word.
void check_ogg_pages(const std::filesystem::path& file);

/// Decodes an Ogg Vorbis file into interleaved 16-bit samples.
class OggReader {
 public:
  /// Throws an AssetError unless the file holds mono or stereo sound.
  explicit OggReader(const std::filesystem::path& file);
  OggReader(const OggReader&) = delete;
  OggReader& operator=(const OggReader&) = delete;
  ~OggReader();

  int channels() const { return channels_; }
  int rate() const { return rate_; }
  std::int64_t frames() const { return frames_; }

  /// Returns the part of `samples` that was filled: all of it, unless the sound has ended. A loop never does.
  std::span<std::int16_t> read(std::span<std::int16_t> samples, bool loop);

 private:
  OggVorbis_File decoder_{};
  int channels_ = 0;
  int rate_ = 0;
  std::int64_t frames_ = 0;
};

}  // namespace ixla::engine
