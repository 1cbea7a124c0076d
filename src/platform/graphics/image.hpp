#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/sprite.hpp"

namespace ixla::engine {

struct Pixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  constexpr bool is_opaque() const { return alpha == 255; }
  constexpr bool operator==(const Pixel&) const = default;
};

/// The pixel with its colour multiplied by its alpha, as all textures and tints hold it.
constexpr Pixel premultiplied(Pixel pixel) {
  const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.alpha + 127) / 255); };
  return {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
}

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  ///< Row by row from the top.

  Image() = default;
  Image(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  Pixel& at(int x, int y) { return pixels[y * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[y * width + x]; }
  Box bounds() const { return {0, 0, width - 1, height - 1}; }

  /// The smallest box that holds all that is not transparent in `part`; it may be empty.
  Box ink(const Box& part) const;
  /// A premultiplied copy of `part`.
  Image cut_out(const Box& part) const;
};

/// A PNG file, checked and held in memory still compressed. Whatever is wrong with it throws an AssetError.
class PngFile {
 public:
  explicit PngFile(std::filesystem::path path);

  const std::filesystem::path& path() const { return path_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Image decode() const;

 private:
  friend class PngDecoder;

  void check_chunks() const;

  std::filesystem::path path_;
  std::string bytes_;
  int width_ = 0;
  int height_ = 0;
};

class PngReader;

/// Decodes a file from the top, a band at a time, so that a huge picture is never in memory as a whole.
class PngDecoder {
 public:
  /// The file must outlive the decoder.
  explicit PngDecoder(const PngFile& file);
  ~PngDecoder();

  Image next(int rows);

 private:
  std::unique_ptr<PngReader> reader_;
  int width_;
  int top_ = 0;
  Image interlaced_;  ///< All of a picture whose rows do not come in order.
};

inline Image read_png(const std::filesystem::path& path) { return PngFile(path).decode(); }
/// Throws std::runtime_error when the file cannot be written.
void write_png(const std::filesystem::path& path, const Image& image);

}  // namespace ixla::engine
