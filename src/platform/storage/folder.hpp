#pragma once

#include <filesystem>
#include <system_error>

#include "platform/storage/handle.hpp"

namespace ixla::engine::disk {

/// Makes the folder and those it lies in where they are missing, each for the player alone, and each given the owner
/// of the folder it is made in as `give_to_folders_owner` has it. Those that are there keep their modes and owners.
std::error_code make_folder(const std::filesystem::path& folder);

/// Makes the folder where it is missing and holds it for this game alone while the handle is open, however the game
/// ends. Where nothing can be held, as where the folder cannot be written or its file system has no locks, `error`
/// says why, and the game goes on: only another game that holds it gives `operation_would_block`.
Handle hold_folder(const std::filesystem::path& folder, std::error_code& error);

/// Whether the folder is still held through `hold`: not once what held it has been removed or replaced, as by a player
/// who takes it for a leftover or a backup unpacked over the folder.
bool is_held(const std::filesystem::path& folder, const Handle& hold);

}  // namespace ixla::engine::disk
