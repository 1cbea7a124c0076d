#pragma once

#include <filesystem>
#include <system_error>

#include "platform/storage/handle.hpp"

namespace ixla::engine::disk {

/// Makes the folder and those it lies in where they are missing, each for the player alone. Those that are there keep
/// their modes.
std::error_code make_folder(const std::filesystem::path& folder);

/// Makes the folder where it is missing and holds it for this game alone while the handle is open, however the game
/// ends. Where the folder cannot be written, or its file system has no locks, nothing is held and the game goes on.
/// Only another game that holds it sets `isInUse`.
Handle hold_folder(const std::filesystem::path& folder, bool& isInUse);

}  // namespace ixla::engine::disk
