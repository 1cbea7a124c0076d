#pragma once

#include <filesystem>
#include <system_error>
#include <vector>

namespace ixla::engine::disk {

/// The copies kept beside the file, in the order of their numbers.
std::vector<std::filesystem::path> copies_of(const std::filesystem::path& file);

/// The copy of the file as it is, made now unless one is there already. Empty when there is no such file.
std::filesystem::path keep_copy(const std::filesystem::path& file, std::error_code& error);

}  // namespace ixla::engine::disk
