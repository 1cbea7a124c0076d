#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/storage/handle.hpp"

namespace ixla::engine::disk {

/// Gives what the game has just made in `folder`, open as `made`, that folder's owner and group where it is another
/// user's, before anything is written in it: a game run as root in the player's home leaves there nothing that the
/// player cannot use. Where that cannot be done, as by a game not run as root, on FAT or on a share that takes root for
/// nobody, it stays the game's, and the game goes on.
void give_to_folders_owner(int made, const std::filesystem::path& folder);

/// A new file beside `file`, under a name of this game's own: a draft of another game's, one that a game stopped while
/// saving left under the same process number, or a link planted in the way, is passed by and never followed. It is
/// given its folder's owner as `give_to_folders_owner` has it.
Handle create_draft(const std::filesystem::path& file, std::filesystem::path& draft, std::error_code& error,
                    mode_t permissions = 0666);

std::error_code write_all(int file, std::string_view text);

/// Gives a draft the permissions of the file it stands for. Some file systems, as FAT, give all their files the same
/// ones and cannot change them: there a draft is no wider than that file anyway.
std::error_code narrow_to(int draft, mode_t permissions);

/// Writes a draft of the save in full with `fill` and gives it the name `file`, then removes it if anything failed on
/// the way. Unless `isReplacing`, a file that is already there keeps its name, and that is `file_exists`.
std::error_code publish(const std::filesystem::path& save, const std::filesystem::path& file, bool isReplacing,
                        const std::function<std::error_code(int)>& fill);

/// So that what was renamed in it outlives a power loss. A file system that cannot sync a folder says so, and keeps
/// its renames as it may.
std::error_code sync_folder(const std::filesystem::path& folder);

/// Writes beside the file, in its folder, which is there, and then renames, so that a crash, a full disk or a power
/// loss leaves the old one whole. The new file has the permissions of the old, so that a save the player keeps from
/// others stays so.
std::error_code replace_file(const std::filesystem::path& file, std::string_view text);

/// Whether the player has made the file at the name, or the one that a link there leads to, read-only to keep it as it
/// is: its owner may not write it. A rename replaces a file whatever its permissions, and root writes any file.
bool is_read_only(const std::filesystem::path& file);

/// Whether the game may make files in the folder, as its rights there have it.
bool can_make_in(const std::filesystem::path& folder);

/// Whether the text is a number as the game writes one into a name: nine digits at most, and no leading zero.
bool is_number_in_name(std::string_view text);

/// The names of what lies in the folder, as far as it can be listed.
std::vector<std::string> names_in(const std::filesystem::path& folder);

/// Drafts that a game stopped while saving left behind. A live game's draft is young, and is left alone.
void clear_stale_drafts(const std::filesystem::path& file);

}  // namespace ixla::engine::disk
