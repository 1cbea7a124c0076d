/*
 * Reads PNG files into RGBA pixels, measures and cuts images, and writes them as PNG. Opening a
 * file loads its bytes, then checks its size and its chunks' checksums, so damage is found before
 * decoding. A decoder streams rows from those bytes in bands, or decodes an interlaced picture
 * whole and hands out copies.
 */
#include "platform/graphics/image.hpp"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <functional>
#include <span>

#include "platform/catalogue.hpp"

namespace ixla::engine {
namespace {

constexpr int most_pixels = 1 << 25;

}  // namespace

/// Reads a PNG from memory as 8-bit RGBA. libpng reports errors by a long jump, which ends here as an AssetError.
class PngReader {
 public:
  // Path and bytes are only referred to, so they must outlive the reader. libpng keeps `this`, so
  // the reader must stay where it is.
  PngReader(const std::filesystem::path& path, std::string_view bytes) : path_(path), rest_(bytes) {
    png_set_read_fn(png_, this, supply);
  }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

  /// Returns the picture's bounds.
  Box read_header() {
    guarded([this] { png_read_info(png_, info_); });
    return {0, 0, static_cast<int>(png_get_image_width(png_, info_)) - 1,
            static_cast<int>(png_get_image_height(png_, info_)) - 1};
  }

  /// Returns how often the rows must be read: more than once when the picture is interlaced.
  int begin_pixels() {
    int passes = 1;
    guarded([&] {
      // Palette, grey, 16-bit and alpha-less pictures all end as four bytes a pixel, the row size
      // that `read_rows` has room for. The update comes last to take these settings in.
      png_set_expand(png_);
      png_set_scale_16(png_);
      png_set_gray_to_rgb(png_);
      png_set_add_alpha(png_, 255, PNG_FILLER_AFTER);
      passes = png_set_interlace_handling(png_);
      png_read_update_info(png_, info_);
    });
    return passes;
  }

  // Every pass over an interlaced picture needs the same full-height band, because a pass fills in
  // only some of the pixels.
  void read_rows(Image& band) {
    guarded([&] {
      for (int y = 0; y < band.height; ++y) png_read_row(png_, reinterpret_cast<png_bytep>(&band.at(0, y)), nullptr);
    });
  }

 private:
  // The jump buffer dies with the function that set it, so each call sets its own. The jump runs
  // no destructors, so `work` must not hold objects that need them.
  void guarded(const std::function<void()>& work) {
    if (setjmp(png_jmpbuf(png_)) != 0) throw AssetError(path_, "is not a whole PNG: " + complaint_);
    work();
  }

  static void supply(png_structp png, png_bytep out, std::size_t count) {
    std::string_view& rest = static_cast<PngReader*>(png_get_io_ptr(png))->rest_;
    if (count > rest.size()) png_error(png, "it is cut short");
    rest.remove_prefix(rest.copy(reinterpret_cast<char*>(out), count));
  }

  static void fail(png_structp png, const char* complaint) {
    static_cast<PngReader*>(png_get_error_ptr(png))->complaint_ = complaint;
    png_longjmp(png, 1);
  }

  const std::filesystem::path& path_;
  std::string_view rest_;
  std::string complaint_;
  png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, fail, [](png_structp, const char*) {});
  png_infop info_ = png_create_info_struct(png_);
};

Box Image::ink(const Box& part) const {
  // Starts inside out, so that the first row with ink sets every edge: an 8 by 8 part at 0, 0
  // begins as {8, 8, -1, -1}.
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
  const Box bounds = PngReader(path_, bytes_).read_header();
  width_ = bounds.width();
  height_ = bounds.height();
  // Dividing avoids overflow in width times height: at 8192 wide, up to 4096 rows pass. libpng has
  // already refused a zero width.
  if (height_ > most_pixels / width_) throw AssetError(path_, "is too large a picture");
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
    // The loop condition keeps this subtraction from wrapping. A chunk with 13 bytes of data takes
    // 25: its checksum covers 17 bytes from offset 4 and lies at offset 21.
    if (length > rest.size() - 3 * field) break;
    if (crc32_z(0, chunk + field, field + length) != png_get_uint_32(chunk + 2 * field + length)) {
      throw AssetError(path_, "is damaged: a checksum is wrong");
    }
    if (rest.substr(field, field) == "IEND") return;
    rest.remove_prefix(3 * field + length);
  }
  throw AssetError(path_, "is cut short");
}

Image PngFile::decode() const { return PngDecoder(*this).next(height_); }

PngDecoder::PngDecoder(const PngFile& file)
    : reader_(std::make_unique<PngReader>(file.path_, file.bytes_)), width_(file.width()) {
  reader_->read_header();
  const int passes = reader_->begin_pixels();
  if (passes == 1) return;
  // No row is sure to be complete before the last pass, so the picture is held whole instead of
  // streamed.
  interlaced_ = Image(width_, file.height());
  for (int pass = 0; pass < passes; ++pass) reader_->read_rows(interlaced_);
}

PngDecoder::~PngDecoder() = default;

Image PngDecoder::next(int rows) {
  // Bands run downwards and must not add up to more rows than the picture has: 10 rows can be
  // taken as 4, 4 and 2.
  Image band(width_, rows);
  if (interlaced_.pixels.empty()) {
    reader_->read_rows(band);
  } else {
    std::copy_n(&interlaced_.at(0, top_), band.pixels.size(), band.pixels.begin());
  }
  top_ += rows;
  return band;
}

void write_png(const std::filesystem::path& path, const Image& image) {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(image.width),
                .height = static_cast<png_uint_32>(image.height),
                .format = PNG_FORMAT_RGBA};
  // The 0 after the pixels tells libpng that rows follow each other without gaps.
  if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(path.string() + ": cannot be written: " + png.message);
  }
}

}  // namespace ixla::engine
