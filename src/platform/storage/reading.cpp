#include "platform/storage/reading.hpp"

#include <fcntl.h>

#include <algorithm>

namespace ixla::engine::disk {

Handle open_plain_file(const std::filesystem::path& file, struct stat& status, std::error_code& error, int flags) {
  Handle handle(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags));
  if (!handle || fstat(handle.get(), &status) != 0) {
    error = last_error();
  } else if (!S_ISREG(status.st_mode)) {
    error = std::make_error_code(std::errc::no_such_file_or_directory);
  }
  return error ? Handle() : std::move(handle);
}

std::error_code read_start(const Handle& file, std::uintmax_t size, std::string& text) {
  text.resize(std::min(size, longest_read) + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == text.size()) {
      if (filled > longest_read) break;
      text.resize(std::min<std::uintmax_t>(2 * filled, longest_read + 1));
    }
    const ssize_t got = ::read(file.get(), text.data() + filled, text.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return last_error();
    if (got == 0) break;
    filled += got;
  }
  text.resize(filled);
  return {};
}

}  // namespace ixla::engine::disk
