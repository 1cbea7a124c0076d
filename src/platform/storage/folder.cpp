#include "platform/storage/folder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <array>
#include <climits>
#include <string_view>

#include "platform/storage/drafts.hpp"
#include "platform/storage/reading.hpp"

namespace ixla::engine::disk {
namespace {

namespace fs = std::filesystem;

/// The game's own name in the folder. It is never removed, not even by the game that made it: a game that had opened it
/// before it went would hold a file that no other game can find, and two games would each take the folder for theirs.
constexpr const char* hold_name = "ixla.lock";

/// Each game that finds the name taken from under it tries again: two games at once each replacing what the other put
/// there settle within a try or two.
constexpr int most_tries = 4;

std::error_code take(const Handle& hold) {
  int held = 0;
  do {
    held = flock(hold.get(), LOCK_EX | LOCK_NB);
  } while (held != 0 && errno == EINTR);
  return held == 0 ? std::error_code() : last_error();
}

/// What is at the name, opened to be held. A lock needs no right to write, so one that the player may not write, as
/// one left by a game run as another user or restored from a read-only copy, is opened for reading. A link planted
/// there is not followed, a pipe cannot hold the game up, and what is no plain file is not opened.
Handle open_hold(const fs::path& name, std::error_code& error) {
  constexpr int flags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  Handle hold(open(name.c_str(), flags | O_CREAT | O_EXCL, 0600));
  if (hold) {
    give_to_folders_owner(hold.get(), name.parent_path());
    return hold;
  }
  // One that is there is left as it is. One made by this open, as where what was there went meanwhile, stays the
  // game's: in the player's folder, the player's own game puts its own in its place.
  const std::error_code making = last_error();
  if (making == std::errc::file_exists) hold = Handle(open(name.c_str(), flags | O_CREAT, 0600));
  struct stat status {};
  if (hold && fstat(hold.get(), &status) == 0 && S_ISREG(status.st_mode)) return hold;
  hold = open_plain_file(name, status, error, O_NOFOLLOW);
  // Where nothing is there, what kept the game from making it is why, as a folder it may not write.
  if (error == std::errc::no_such_file_or_directory && making != std::errc::file_exists) error = making;
  return hold;
}

/// A file of the game's own put at the name, held before it is, so that no other game finds it there unheld. A link
/// there is replaced and never followed; a folder cannot be, and stays.
Handle put_hold(const fs::path& name, std::error_code& error) {
  fs::path draft;
  Handle hold = create_draft(name, draft, error, 0600);
  if (!error) error = take(hold);
  if (!error && renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, name.c_str(), 0) != 0) error = last_error();
  if (error && hold) unlink(draft.c_str());
  return error ? Handle() : std::move(hold);
}

/// The folder `made`, in `in`, made for the player alone; `file_exists` where something is at its name.
std::error_code make_one(const fs::path& made, const fs::path& in) {
  if (mkdir(made.c_str(), S_IRWXU) != 0) return last_error();
  // Given before anything is made in it. A link put at its name meanwhile is not followed.
  const Handle madeNow(open(made.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (madeNow) give_to_folders_owner(madeNow.get(), in);
  return {};
}

/// Where a link at the name leads; nothing where no link is there.
fs::path link_target(const fs::path& name) {
  std::array<char, PATH_MAX> to{};
  const ssize_t length = readlink(name.c_str(), to.data(), to.size());
  return length > 0 ? fs::path(std::string_view(to.data(), length)) : fs::path();
}

bool is_players(const fs::path& folder) {
  struct stat status {};
  return stat(folder.c_str(), &status) == 0 && status.st_uid == geteuid();
}

}  // namespace

std::error_code make_folder(const fs::path& folder) {
  fs::path made;
  for (const fs::path& part : folder) {
    const fs::path in = made;
    made /= part;
    std::error_code error = make_one(made, in);
    if (error == std::errc::file_exists) {
      // What is there is kept. Where it is a link to where nothing is yet, as to a stick not put in when the folder was
      // linked there, the folder is made where it leads.
      if (const fs::path target = link_target(made); !target.empty()) {
        error = make_one(in / target, (in / target).parent_path());
      }
    }
    if (error && error != std::errc::file_exists) return error;
  }
  return {};
}

Handle hold_folder(const fs::path& folder, std::error_code& error) {
  // Something put at the name between its opening and its taking, as by a sync tool or by another game putting its own
  // lock in place, is the one to hold: the game tries again, but not for ever.
  for (int tries = 0; tries < most_tries; ++tries) {
    Handle hold = open_hold(folder / hold_name, error);
    // What no game can open holds nothing, and in the player's own folder the game's own takes its place.
    if (error && is_players(folder)) {
      error.clear();
      hold = put_hold(folder / hold_name, error);
    }
    if (!error) error = take(hold);
    if (error) return Handle();
    if (is_held(folder, hold)) {
      // What a game stopped while it put its lock in place left, now that no other game can be putting one.
      clear_stale_drafts(folder / hold_name);
      return hold;
    }
  }
  // Not "try again", which is the same number as "held by another game".
  error = std::make_error_code(std::errc::device_or_resource_busy);
  return Handle();
}

bool has_been_held(const fs::path& folder) {
  struct stat status {};
  return lstat((folder / hold_name).c_str(), &status) == 0;
}

bool is_held(const fs::path& folder, const Handle& hold) {
  struct stat held {};
  struct stat named {};
  if (fstat(hold.get(), &held) != 0) return false;
  // A name that cannot be looked at for now, as in a folder closed to the player for a while, has not gone: letting go
  // of the lock there would let a second game in.
  if (lstat((folder / hold_name).c_str(), &named) != 0) return errno != ENOENT && errno != ENOTDIR;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace ixla::engine::disk
