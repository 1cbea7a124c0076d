/*
 * Writes files so that their name leads to either the old contents or the complete new ones.
 * publish makes a draft beside the save, lets the caller fill it, syncs it and only then renames
 * it. replace_file adds the old file's permissions before writing and syncs the folder after the
 * rename. Draft names carry the process number and a counter, and clear_stale_drafts recognises
 * abandoned ones by that pattern and their age.
 */
#include "platform/storage/drafts.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <tuple>

#include "platform/storage/handle.hpp"

namespace ixla::engine::disk {
namespace {

namespace fs = std::filesystem;

/// A draft as old as this was left by a game that stopped while saving: a live one renames its draft at once. One dated
/// as far ahead was left before the clock was set back.
constexpr std::time_t stale_draft_seconds = 60 * 60;

}  // namespace

void give_to_folders_owner(int made, const fs::path& folder) {
  struct stat owner {};
  // A file named without a folder has an empty parent path, which stat would refuse, so the
  // current folder stands in for it.
  if (stat(folder.empty() ? "." : folder.c_str(), &owner) != 0 || owner.st_uid == geteuid()) return;
  // Where it cannot be given, it stays the game's, and nothing the game needs is lost.
  std::ignore = fchown(made, owner.st_uid, owner.st_gid);
}

Handle create_draft(const fs::path& file, fs::path& draft, std::error_code& error, mode_t permissions) {
  const std::string prefix = file.filename().string() + ".new." + std::to_string(getpid()) + '.';
  for (unsigned number = 1;; ++number) {
    draft = file.parent_path() / (prefix + std::to_string(number));
    // O_EXCL makes the open fail with EEXIST when anything has the name, even a dangling link. The
    // loop then tries the next number, as from save.ini.new.4711.1 to save.ini.new.4711.2.
    Handle handle(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions));
    if (handle) give_to_folders_owner(handle.get(), file.parent_path());
    if (handle || errno != EEXIST) {
      if (!handle) error = last_error();
      return handle;
    }
  }
}

std::error_code write_all(int file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(file, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    // Zero bytes written is taken as an error, since repeating the call might never end. A short
    // write is no error: after 4 of 10 bytes, the loop goes on with the other 6.
    if (written <= 0) return written < 0 ? last_error() : std::make_error_code(std::errc::io_error);
    text.remove_prefix(written);
  }
  return {};
}

std::error_code narrow_to(int draft, mode_t permissions) {
  if (fchmod(draft, permissions) == 0) return {};
  // Saved now, because the fstat below may overwrite errno.
  const std::error_code error = last_error();
  struct stat status {};
  // With 0600 wanted, a draft at 0644 has the extra bits 0044 and the error stands. With 0644
  // wanted, one at 0600 has none and passes.
  return fstat(draft, &status) == 0 && (status.st_mode & 0777 & ~permissions) == 0 ? std::error_code() : error;
}

std::error_code publish(const fs::path& save, const fs::path& file, bool isReplacing,
                        const std::function<std::error_code(int)>& fill) {
  fs::path draft;
  std::error_code error;
  Handle handle = create_draft(save, draft, error);
  if (error) return error;
  error = fill(handle.get());
  // Closed whether or not the filling worked, and the first error is the one reported. The sync
  // has to come before the rename, or a power loss could leave the name on contents that never
  // reached the disk.
  if (const std::error_code closing = handle.sync_and_close(); !error) error = closing;
  if (!error && isReplacing) {
    fs::rename(draft, file, error);
  } else if (!error && renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) != 0) {
    error = last_error();
    // Some file systems cannot be asked not to replace, and then only a look first will do.
    if (error == std::errc::invalid_argument || error == std::errc::function_not_supported) {
      if (std::error_code unknown; fs::exists(fs::symlink_status(file, unknown))) {
        error = std::make_error_code(std::errc::file_exists);
      } else {
        fs::rename(draft, file, error);
      }
    }
  }
  // Reached only after create_draft succeeded, so the name removed is that of this call's own
  // draft.
  if (error) unlink(draft.c_str());
  return error;
}

std::error_code sync_folder(const fs::path& folder) {
  const Handle handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!handle) return last_error();
  return fsync(handle.get()) == 0 || errno == EINVAL ? std::error_code() : last_error();
}

std::error_code replace_file(const fs::path& file, std::string_view text) {
  struct stat old {};
  // stat follows a link, so the permissions are those of the file it leads to. Without a regular
  // file there, the draft keeps the ones it was created with.
  const bool isThere = stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  const std::error_code error = publish(file, file, true, [&](int draft) {
    const std::error_code narrowing = isThere ? narrow_to(draft, old.st_mode & 0777) : std::error_code();
    return narrowing ? narrowing : write_all(draft, text);
  });
  // The new file already has its name here, so an error from the folder sync does not mean that
  // the old one is still in place.
  return error ? error : sync_folder(file.parent_path());
}

bool is_read_only(const fs::path& file) {
  struct stat status {};
  return stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) == 0;
}

// AT_EACCESS asks for the effective user, where a plain check would ask for the real one.
bool can_make_in(const fs::path& folder) { return faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0; }

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  struct Close {
    void operator()(DIR* listing) const { closedir(listing); }
  };
  const std::unique_ptr<DIR, Close> listing(opendir(folder.c_str()));
  // A folder that cannot be opened ends the loop at once and gives an empty list.
  while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
    if (std::string_view name = entry->d_name; name != "." && name != "..") names.emplace_back(name);
  }
  return names;
}

bool is_number_in_name(std::string_view text) {
  return !text.empty() && text.size() < 10 && text.front() != '0' &&
         std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; });
}

void clear_stale_drafts(const fs::path& file) {
  // NAME.new.PROCESS.NUMBER: the drafts of the file, whichever game made them. Any other name is the player's.
  const std::string prefix = file.filename().string() + ".new.";
  const std::time_t now = std::time(nullptr);
  for (const std::string& name : names_in(file.parent_path())) {
    if (!name.starts_with(prefix)) continue;
    const std::string_view numbers = std::string_view(name).substr(prefix.size());
    const std::size_t dot = numbers.find('.');
    // For save.ini.new.4711.2 this checks "4711" and "2". A name going on as 4711.2.bak fails on
    // its second part and is left alone.
    if (dot == std::string_view::npos || !is_number_in_name(numbers.substr(0, dot)) ||
        !is_number_in_name(numbers.substr(dot + 1))) {
      continue;
    }
    const fs::path path = file.parent_path() / name;
    struct stat status {};
    // lstat dates a link itself, not what it leads to. With the clock at 10000, drafts dated
    // before 6400 or after 13600 are removed.
    if (lstat(path.c_str(), &status) == 0 &&
        (status.st_mtime < now - stale_draft_seconds || status.st_mtime > now + stale_draft_seconds)) {
      unlink(path.c_str());
    }
  }
}

}  // namespace ixla::engine::disk
