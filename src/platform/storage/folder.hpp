#pragma once

#include <filesystem>
#include <system_error>

#include "platform/storage/handle.hpp"

namespace ixla::engine::disk {

/// Makes the folder and those it lies in where they are missing, each for the player alone, and each given the owner
/// of the folder it is made in as `give_to_folders_owner` has it. Those that are there keep their modes and owners. A
/// link to where nothing is yet, as to a stick not put in when the folder was linked there, leads to where the
/// folder is made, once the folder that is to hold it is there.
std::error_code make_folder(const std::filesystem::path& folder);

/// Holds the folder, which is there, for this game alone while the handle is open, however the game ends. Where nothing
/// can be held, as where the folder cannot be written or its file system has no locks, `error` says why, and the game
/// goes on: only another game that holds it gives `operation_would_block`.
Handle hold_folder(const std::filesystem::path& folder, std::error_code& error);

/// Whether a game has held the folder: what holds it is there, as it is in a copy of a folder that a game has used,
/// but not in one made since, nor on the bare mount point of a drive taken away.
bool has_been_held(const std::filesystem::path& folder);

/// Whether the folder is still held through `hold`: not once what held it has been removed or replaced, as by a player
/// who takes it for a leftover or a backup unpacked over the folder.
bool is_held(const std::filesystem::path& folder, const Handle& hold);

}  // namespace ixla::engine::disk
