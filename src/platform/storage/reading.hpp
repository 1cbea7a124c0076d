#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/storage/handle.hpp"

namespace ixla::engine::disk {

/// Far beyond any save, and beyond a save behind a long stretch of damage.
constexpr std::uintmax_t longest_read = 64 * 1024 * 1024;

/// Opened for reading, with `flags` as well, as long as it is a plain file: a pipe planted at the name cannot hold the
/// game up.
Handle open_plain_file(const std::filesystem::path& file, struct stat& status, std::error_code& error, int flags = 0);

/// A save opened for reading: nothing, and no error, where nothing is at its name. A link there is followed only where
/// the player made it, as the kernel's rule for shared folders has it, and what is opened is the link that was looked
/// at. Another's link, a link whose file cannot be opened, and what is not a plain file, cannot be read.
Handle open_save(const std::filesystem::path& file, struct stat& status, std::error_code& error);

/// Up to `longest_read` bytes and one more, which tells that there are more, read through the handle to the end of the
/// file it was opened on: a file renamed over it meanwhile cannot cut it short. Its `size` is only a first guess.
std::error_code read_start(const Handle& file, std::uintmax_t size, std::string& text);

}  // namespace ixla::engine::disk
