#include "platform/audio/ogg_reader.hpp"

#include <ogg/ogg.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "platform/catalogue.hpp"

namespace ixla::engine {

void check_ogg_pages(const std::filesystem::path& file) {
  constexpr int portion = 1 << 16;
  std::ifstream stream = open_asset(file);
  ogg_sync_state state;
  ogg_sync_init(&state);
  const std::unique_ptr<ogg_sync_state, decltype(&ogg_sync_clear)> splitter(&state, ogg_sync_clear);

  long pages = 0;
  bool ended = false;
  const auto refuse = [&](std::string_view why) { throw AssetError(file, pages == 0 ? "is not Ogg Vorbis" : why); };
  while (stream.read(ogg_sync_buffer(splitter.get(), portion), portion).gcount() > 0) {
    ogg_sync_wrote(splitter.get(), stream.gcount());
    ogg_page page;
    for (int found = 0; (found = ogg_sync_pageout(splitter.get(), &page)) != 0; ++pages) {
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
