/*
 * Opens saves without waiting on them and reads a bounded part of their bytes. `open_save` first
 * refuses links, and where it meets one, checks its owner before passing its target to
 * `open_plain_file`. `read_start` then reads from the handle, with the caller's size as a hint.
 */
#include "platform/storage/reading.hpp"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string_view>

namespace ixla::engine::disk {

Handle open_plain_file(const std::filesystem::path& file, struct stat& status, std::error_code& error, int flags) {
  Handle handle(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags));
  if (!handle || fstat(handle.get(), &status) != 0) {
    error = last_error();
  } else if (!S_ISREG(status.st_mode)) {
    error = std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::not_supported);
  }
  // An `error` already set on entry also gives an empty handle, so callers clear it first.
  return error ? Handle() : std::move(handle);
}

Handle open_save(const std::filesystem::path& file, struct stat& status, std::error_code& error) {
  for (;;) {
    Handle handle = open_plain_file(file, status, error, O_NOFOLLOW);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) error.clear();
    if (error != std::errc::too_many_symbolic_link_levels) return handle;
    // The link itself, held so that another put at the name meanwhile is not the one followed.
    error.clear();
    const Handle link(open(file.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat linkStatus {};
    std::array<char, PATH_MAX> target{};
    if (!link && errno == ENOENT) {
      // Gone since it was met: looked at afresh.
      continue;
    } else if (!link || fstat(link.get(), &linkStatus) != 0) {
      error = last_error();
    } else if (!S_ISLNK(linkStatus.st_mode)) {
      // Put there since the link was met.
      continue;
    } else if (linkStatus.st_uid != geteuid()) {
      error = std::make_error_code(std::errc::permission_denied);
    } else if (const ssize_t length = readlinkat(link.get(), "", target.data(), target.size()); length < 0) {
      // The empty path reads the very link that the descriptor holds, not whatever has the name
      // now.
      error = last_error();
    } else {
      // A relative target starts from the link's folder, while an absolute one replaces that
      // folder.
      return open_plain_file(file.parent_path() / std::string_view(target.data(), length), status, error);
    }
    return Handle();
  }
}

std::error_code read_start(const Handle& file, std::uintmax_t size, std::string& text) {
  // The spare byte lets a right guess end without growing: 100 bytes fill 100 of 101, and the next
  // read gives 0.
  text.resize(std::min(size, longest_read) + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == text.size()) {
      if (filled > longest_read) break;
      // Never zero here, so doubling always makes room.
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
