/*
 * Checks Ogg files page by page and decodes them. `check_ogg_pages` goes through a whole file
 * without decoding it; an OggReader opens the decoder, checks the stream and looks for loop marks
 * once, and `read` then fills buffers, going back when a loop reaches its end. `position_` follows
 * the decoder in frames and tells how far off a marked loop's end is, so reading and going back
 * must both keep it in step.
 */
#include "platform/audio/ogg_reader.hpp"

#include <ogg/ogg.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/catalogue.hpp"

namespace ixla::engine {
namespace {

/// A number that the comments hold once under the name, written as a whole decimal number and no less than 0.
std::optional<std::int64_t> mark_in(vorbis_comment& comments, std::string name) {
  if (vorbis_comment_query_count(&comments, name.data()) != 1) return std::nullopt;
  const std::string_view text = vorbis_comment_query(&comments, name.data(), 0);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: `44100` passes, while `+5`, `-1`, `12 s` and an empty text
  // give nothing.
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

void check_ogg_pages(const std::filesystem::path& file) {
  constexpr int portion = 1 << 16;
  std::ifstream stream = open_asset(file);
  ogg_sync_state state;
  ogg_sync_init(&state);
  const std::unique_ptr<ogg_sync_state, decltype(&ogg_sync_clear)> splitter(&state, ogg_sync_clear);

  long pages = 0;
  bool ended = false;
  const auto refuse = [&](std::string_view why) { throw AssetError(file, pages == 0 ? "is not Ogg Vorbis" : why); };
  // The last read usually comes up short and puts the stream in a failed state, yet its bytes
  // count, so the loop goes by `gcount`.
  while (stream.read(ogg_sync_buffer(splitter.get(), portion), portion).gcount() > 0) {
    ogg_sync_wrote(splitter.get(), stream.gcount());
    ogg_page page;
    for (int found = 0; (found = ogg_sync_pageout(splitter.get(), &page)) != 0; ++pages) {
      // Below 0, bytes had to be skipped to find a page. Page numbers must run 0, 1, 2 and so on,
      // so a second stream that starts again at 0 is refused too.
      if (found < 0 || ogg_page_pageno(&page) != pages) refuse("is damaged: a page is lost or its checksum is wrong");
      ended = ogg_page_eos(&page) != 0;
    }
  }
  if (!ended) refuse("is cut short");
}

OggReader::OggReader(const std::filesystem::path& file) {
  std::FILE* stream = std::fopen(file.c_str(), "rb");
  if (stream == nullptr) throw AssetError(file, "cannot be read");
  // The decoder takes the stream over only when it succeeds.
  if (ov_open(stream, &decoder_, nullptr, 0) != 0) {
    std::fclose(stream);
    throw AssetError(file, "is not Ogg Vorbis, or its headers are damaged");
  }
  // A constructor that throws gets no destructor call, so the open decoder is cleared here.
  const auto require = [&](bool condition, std::string_view otherwise) {
    if (condition) return;
    ov_clear(&decoder_);
    throw AssetError(file, otherwise);
  };
  channels_ = ov_info(&decoder_, 0)->channels;
  rate_ = static_cast<int>(ov_info(&decoder_, 0)->rate);
  frames_ = ov_pcm_total(&decoder_, -1);
  require(ov_streams(&decoder_) == 1 && channels_ <= 2, "must be one stream, mono or stereo");
  require(frames_ > 0 && rate_ > 0, "holds no sound");
  find_loop();
}

OggReader::~OggReader() { ov_clear(&decoder_); }

std::span<std::int16_t> OggReader::read(std::span<std::int16_t> samples, bool loop) {
  std::size_t filled = 0;
  bool justRewound = false;
  while (filled < samples.size()) {
    // Cuts the request at a marked loop's end: with 100 stereo frames to go, at most 200 samples
    // are asked for. At the end itself nothing is asked for, which counts as having run out.
    const std::span rest = samples.subspan(filled, std::min(samples.size() - filled, samples_before_going_back(loop)));
    const long bytes = rest.empty() ? 0
                                    : ov_read(&decoder_, reinterpret_cast<char*>(rest.data()),
                                              static_cast<int>(rest.size_bytes()), nullptr);
    if (bytes > 0) {
      // The decoder may give less than was asked, hence the loop. 4096 bytes are 2048 samples, or
      // 1024 stereo frames.
      filled += bytes / sizeof(std::int16_t);
      position_ += bytes / sizeof(std::int16_t) / channels_;
      justRewound = false;
    } else if (bytes != OV_HOLE) {
      // Going back twice with nothing read in between would go on forever, so the second time ends
      // it. A hole in the data is no end: the loop just asks again.
      if (!loop || justRewound || !go_back()) break;
      justRewound = true;
    }
  }
  return samples.first(filled);
}

/// The loop is marked by the widespread comments LOOPSTART and LOOPLENGTH, in frames. Marks that do not fit the file
/// are passed over, and it loops whole.
void OggReader::find_loop() {
  vorbis_comment& comments = *ov_comment(&decoder_, -1);
  const std::optional start = mark_in(comments, "LOOPSTART");
  const std::optional length = mark_in(comments, "LOOPLENGTH");
  // Subtracting avoids the overflow that adding two huge marks could cause. Of 1000 frames with
  // the start at 200, a length of 800 fits and 801 does not; a start beyond the file makes the
  // right side negative and fails too.
  if (!start || !length || *length == 0 || *length > frames_ - *start) return;
  loopStart_ = *start;
  loopEnd_ = *start + *length;
}

std::size_t OggReader::samples_before_going_back(bool loop) const {
  if (!loop || !loopEnd_) return std::numeric_limits<std::size_t>::max();
  return static_cast<std::size_t>(*loopEnd_ - position_) * channels_;
}

/// To the start of the loop, sample-exact where it is marked.
bool OggReader::go_back() {
  // Without marks `loopStart_` is 0, which matches the seek to the first byte.
  position_ = loopStart_;
  return (loopEnd_ ? ov_pcm_seek(&decoder_, loopStart_) : ov_raw_seek(&decoder_, 0)) == 0;
}

}  // namespace ixla::engine
