#pragma once

#include <tremor/ivorbisfile.h>

#include <cstdint>
#include <filesystem>
#include <optional>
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

  /// Returns the part of `samples` that was filled: all of it, unless the sound has ended. A loop never does: it goes
  /// on from the start of the file, or from the loop that the file marks.
  std::span<std::int16_t> read(std::span<std::int16_t> samples, bool loop);

 private:
  void find_loop();
  /// Until the end of a marked loop; without end otherwise.
  std::size_t samples_before_going_back(bool loop) const;
  bool go_back();

  OggVorbis_File decoder_{};
  int channels_ = 0;
  int rate_ = 0;
  std::int64_t frames_ = 0;
  // The frames that a loop repeats, counted from the first decoded one. Without marks, the whole file.
  std::int64_t loopStart_ = 0;
  std::optional<std::int64_t> loopEnd_;
  std::int64_t position_ = 0;  ///< The frame that is read next.
};

}  // namespace ixla::engine
