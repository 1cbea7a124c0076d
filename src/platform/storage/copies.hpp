#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/storage/handle.hpp"

namespace ixla::engine::disk {

/// A copy kept beside a file: NAME.damaged is the first, then NAME.damaged.2 and so on.
struct Copy {
  std::uintmax_t number;
  std::filesystem::path path;
};

/// The copies kept beside the file, in the order of their numbers.
std::vector<Copy> copies_of(const std::filesystem::path& file);

/// Opened for reading, as long as it is a plain file under that name: a link to elsewhere is no copy.
Handle open_copy(const std::filesystem::path& copy, struct stat& status, std::error_code& error);

/// Whether the two files, of the sizes given, hold the same bytes, and no more.
bool have_same_bytes(int one, std::uintmax_t oneSize, int other, std::uintmax_t otherSize);
/// The same, of two files of any size.
bool have_same_bytes(int one, int other);

/// The copy of `read`, which was opened on the file and found lacking, made now unless one is there already. It holds
/// what was read, whatever has been put at the file's name since.
std::filesystem::path keep_copy(const std::filesystem::path& file, int read, std::error_code& error);

}  // namespace ixla::engine::disk
