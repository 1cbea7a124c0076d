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

/// Opened for reading, as long as it is a plain file: a pipe planted at the name cannot hold the game up.
Handle open_plain_file(const std::filesystem::path& file, struct stat& status, std::error_code& error);

/// Up to `longest_read` bytes and one more, which tells that there are more. All of it comes through the handle that
/// was opened, so a file renamed over this one meanwhile cannot cut it short.
std::error_code read_start(const std::filesystem::path& file, std::string& text);

}  // namespace ixla::engine::disk
