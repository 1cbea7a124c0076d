#include "platform/audio/ogg_reader.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/catalogue.hpp"

namespace ixla::engine {
namespace {

// A page is a header, a table of segment sizes, and the segments.
constexpr std::string_view page_mark = "OggS";
constexpr std::size_t page_flags_at = 5;
constexpr std::size_t page_header_size = 27;
constexpr unsigned last_page_flag = 4;
constexpr std::streamoff longest_page = 65307;

bool is_whole_last_page(std::string_view page) {
  if (page.size() < page_header_size || (page[page_flags_at] & last_page_flag) == 0) return false;
  const auto segments = static_cast<unsigned char>(page[page_header_size - 1]);
  std::size_t size = page_header_size + segments;
  for (const unsigned char segmentSize : page.substr(page_header_size, segments)) size += segmentSize;
  return size == page.size();
}

/// The decoder takes a file that was cut short for a shorter sound, so its end is looked at here.
bool ends_with_last_page(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  std::string tail(std::clamp<std::streamoff>(stream.tellg(), 0, longest_page), '\0');
  stream.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail));
  for (std::size_t at = tail.find(page_mark); at != std::string::npos; at = tail.find(page_mark, at + 1)) {
    if (is_whole_last_page(std::string_view(tail).substr(at))) return true;
  }
  return false;
}

}  // namespace

OggReader::OggReader(const std::filesystem::path& file) {
  std::FILE* stream = std::fopen(file.c_str(), "rb");
  if (stream == nullptr) throw AssetError(file, "cannot be read");
  // The decoder takes the stream over only when it succeeds.
  if (ov_open(stream, &decoder_, nullptr, 0) != 0) {
    std::fclose(stream);
    throw AssetError(file, "is not Ogg Vorbis, or its headers are damaged");
  }
  const auto require = [&](bool condition, std::string_view otherwise) {
    if (condition) return;
    ov_clear(&decoder_);
    throw AssetError(file, otherwise);
  };
  channels_ = ov_info(&decoder_, 0)->channels;
  rate_ = static_cast<int>(ov_info(&decoder_, 0)->rate);
  frames_ = ov_pcm_total(&decoder_, -1);
  require(ends_with_last_page(file), "is cut short");
  require(ov_streams(&decoder_) == 1 && channels_ <= 2, "must be one stream, mono or stereo");
  require(frames_ > 0 && rate_ > 0, "holds no sound");
}

OggReader::~OggReader() { ov_clear(&decoder_); }

std::span<std::int16_t> OggReader::read(std::span<std::int16_t> samples, bool loop) {
  std::size_t filled = 0;
  bool justRewound = false;
  while (filled < samples.size()) {
    const std::span rest = samples.subspan(filled);
    const long bytes =
        ov_read(&decoder_, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()), nullptr);
    if (bytes > 0) {
      filled += bytes / sizeof(std::int16_t);
      justRewound = false;
    } else if (bytes != OV_HOLE) {
      if (!loop || justRewound || ov_raw_seek(&decoder_, 0) != 0) break;
      justRewound = true;
    }
  }
  return samples.first(filled);
}

}  // namespace ixla::engine
