#include "platform/graphics/image.hpp"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <span>

#include "platform/catalogue.hpp"

namespace ixla::engine {
namespace {

constexpr std::uint64_t most_pixels = 1 << 25;

struct Png : png_image {
  Png() : png_image{.version = PNG_IMAGE_VERSION} {}
  Png(const Png&) = delete;
  ~Png() { png_image_free(this); }

  void require(bool succeeded, const std::filesystem::path& file) const {
    if (!succeeded) throw AssetError(file, std::string("is not a sound PNG: ") + message);
  }
};

}  // namespace

Box Image::ink(const Box& part) const {
  Box found{part.right + 1, part.bottom + 1, part.left - 1, part.top - 1};
  for (int y = part.top; y <= part.bottom; ++y) {
    int first = part.left;
    while (first <= part.right && at(first, y).alpha == 0) ++first;
    if (first > part.right) continue;
    int last = part.right;
    while (at(last, y).alpha == 0) --last;
    found = {std::min(found.left, first), std::min(found.top, y), std::max(found.right, last), y};
  }
  return found.is_empty() ? Box{} : found;
}

Image Image::cut_out(const Box& part) const {
  Image copy(part.width(), part.height());
  for (int y = 0; y < copy.height; ++y) {
    std::ranges::transform(std::span(&at(part.left, part.top + y), copy.width), &copy.at(0, y),
                           [](Pixel pixel) { return pixel.is_opaque() ? pixel : premultiplied(pixel); });
  }
  return copy;
}

PngFile::PngFile(std::filesystem::path path) : path_(std::move(path)), bytes_(read_asset(path_)) {
  Png png;
  png.require(png_image_begin_read_from_memory(&png, bytes_.data(), bytes_.size()), path_);
  if (std::uint64_t{png.width} * png.height > most_pixels) throw AssetError(path_, "is too large a picture");
  width_ = static_cast<int>(png.width);
  height_ = static_cast<int>(png.height);
  check_chunks();
}

/// Checksums find damage at a fraction of the cost of decoding.
void PngFile::check_chunks() const {
  constexpr std::size_t signature = 8;
  constexpr std::size_t field = 4;  // A chunk is its length, its type, its data and its checksum.
  std::string_view rest = std::string_view(bytes_).substr(signature);
  while (rest.size() >= 3 * field) {
    const auto* chunk = reinterpret_cast<const unsigned char*>(rest.data());
    const std::size_t length = png_get_uint_32(chunk);
    if (length > rest.size() - 3 * field) break;
    if (crc32_z(0, chunk + field, field + length) != png_get_uint_32(chunk + 2 * field + length)) {
      throw AssetError(path_, "is damaged: a checksum is wrong");
    }
    if (rest.substr(field, field) == "IEND") return;
    rest.remove_prefix(3 * field + length);
  }
  throw AssetError(path_, "is cut short");
}

Image PngFile::decode() const {
  Png png;
  png.require(png_image_begin_read_from_memory(&png, bytes_.data(), bytes_.size()), path_);
  png.format = PNG_FORMAT_RGBA;
  Image image(width_, height_);
  png.require(png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr), path_);
  return image;
}

void write_png(const std::filesystem::path& path, const Image& image) {
  Png png;
  png.width = image.width;
  png.height = image.height;
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(path.string() + ": cannot be written: " + png.message);
  }
}

}  // namespace ixla::engine
