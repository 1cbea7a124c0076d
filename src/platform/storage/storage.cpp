#include "platform/storage/storage.hpp"

#if defined(_WIN32) || defined(__APPLE__)
#include <SDL.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <utility>

#include "platform/notices.hpp"
#include "platform/storage/copies.hpp"
#include "platform/storage/drafts.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/folder.hpp"
#include "platform/storage/reading.hpp"

namespace ixla::engine {
namespace {

namespace fs = std::filesystem;

/// What a read of the text would find: no more than it reads.
std::string as_read(std::string_view text) { return std::string(text.substr(0, disk::longest_read + 1)); }

constexpr const char* changed_notice = "a save was changed while the game ran. Start the game again to play on it";

/// Why a save that the game could not read at its first read is never written over, for the window.
std::string unread_notice(const std::error_code& error) {
  return "a save could not be read (" + error.message() + "). Start the game again to play on it";
}

void say_kept(const fs::path& file, const fs::path& copy, Storage::Loss loss) {
  if (loss == Storage::Loss::unread) {
    std::cerr << "Cannot read all of " << file.string() << ": it is kept whole as " << copy.string()
              << ". The game goes on with what it could read.\n";
  } else {
    std::cerr << "Cannot save all of " << file.string() << ": it holds more than a save keeps. It is kept whole as "
              << copy.string() << ", and the game goes on with what it uses.\n";
  }
}

void say_unheld(const fs::path& folder, const std::error_code& error) {
  std::cerr << "Cannot hold the save folder " << folder.string() << " for this game alone: " << error.message()
            << ". The game goes on, but a second game started on it would not be kept out.\n";
  show_player("The save folder cannot be locked: " + error.message());
}

}  // namespace

FolderInUse::FolderInUse(const fs::path& folder)
    : std::runtime_error("another game is using the save folder " + folder.string() +
                         ". Only one game at a time can save there.") {}

Storage::Storage(fs::path folder) : folder_(std::move(folder)) {
  if (folder_.empty()) return;
  std::error_code error = reach_folder();
  if (!error) hold_ = std::make_shared<const disk::Handle>(disk::hold_folder(folder_, error));
  if (error == std::errc::operation_would_block) throw FolderInUse(folder_);
  if (error) say_unheld(folder_, error);
}

Storage::~Storage() { save_unsaved(); }

bool Storage::keep_hold() {
  if (folder_.empty() || isShutOut_) return !isShutOut_;
  const bool wasHeld = hold_ && *hold_;
  if (wasHeld && disk::is_held(folder_, *hold_)) {
    isHoldLost_ = false;
    isFolderGone_ = false;
    return true;
  }
  // Where nothing held the folder yet, as one that could not be written when the game began, it is taken once it can
  // be, so that a game started after that is kept out. One that has gone is held again once it is back.
  std::error_code error = reach_folder();
  disk::Handle hold;
  if (!error) hold = disk::hold_folder(folder_, error);
  if (!error) {
    hold_ = std::make_shared<const disk::Handle>(std::move(hold));
    isHoldLost_ = false;
  } else if (error == std::errc::operation_would_block) {
    isShutOut_ = true;
    std::cerr << "Another game has taken the save folder " << folder_.string()
              << " since this one began or lost its lock. This game saves nothing more there, so that neither writes "
                 "over what the other saved.\n";
    show_player("Progress is not saved: another game uses its folder");
  } else if (!isFolderGone_ && wasHeld && !std::exchange(isHoldLost_, true)) {
    // What held the folder is kept and looked at again, as where the folder lies on a drive pulled out for a while:
    // once it is back, it holds the folder again, or its lock is taken anew. A folder that was never held, as on a
    // file system without locks, is tried again without a word.
    say_unheld(folder_, error);
  }
  return !isShutOut_;
}

void Storage::look() {
  keep_hold();
  save_unsaved();
}

void Storage::save_unsaved() {
  isLooking_ = true;
  for (auto& [name, file] : files_) {
    if (file.unsaved) write(name, std::string(*file.unsaved));
  }
  isLooking_ = false;
}

std::error_code Storage::reach_folder() {
  if (!folderFound_) {
    if (const std::error_code error = disk::make_folder(folder_)) return error;
  }
  struct stat status {};
  std::error_code error;
  if (stat(folder_.c_str(), &status) != 0) {
    error = disk::last_error();
  } else if (!S_ISDIR(status.st_mode)) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  const bool isAnother = !error && folderFound_ && *folderFound_ != std::pair(status.st_dev, status.st_ino);
  const bool isGone =
      folderFound_ && (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory ||
                       (isAnother && !disk::has_been_held(folder_)));
  if (isGone && !isFolderGone_) {
    std::cerr << "The save folder " << folder_.string()
              << " has gone. The game goes on, and saves there again once it is back.\n";
  }
  isFolderGone_ = isGone;
  if (isGone) return std::make_error_code(std::errc::no_such_file_or_directory);
  // One found before that cannot be looked at for now, as one closed to the player for a while, is not taken for gone:
  // what is made there fails as it may.
  if (error) return folderFound_ ? std::error_code() : error;
  folderFound_.emplace(status.st_dev, status.st_ino);
  return {};
}

Storage::File& Storage::file(std::string_view name) { return files_.try_emplace(std::string(name)).first->second; }

Storage::Found Storage::find(std::string_view name) const {
  struct stat status {};
  Found found;
  auto read = std::make_shared<disk::Handle>(disk::open_save(folder_ / name, status, found.error));
  if (found.error || !*read) return found;
  std::string text;
  found.error = disk::read_start(*read, status.st_size, text);
  if (!found.error) {
    found.text = std::move(text);
    found.read = std::move(read);
  }
  return found;
}

bool Storage::isAsKnown(std::string_view name, File& file, Found& found) {
  const bool wasOutOfReach = std::exchange(file.isOutOfReach, false);
  if (!found.error && found.text == *file.known) return true;
  const fs::path path = folder_ / name;
  if (!found.error && found.text) {
    // A backup put back, a hand edit, a second game let in, or a drive mounted over the folder since: what the game
    // holds did not come from it.
    file.isChanged = true;
    file.unsaved.reset();
    std::cerr << "Cannot save " << path.string()
              << ": it has been changed since the game last read or wrote it, and is left as it is. The game goes on, "
                 "but saves nothing more over it: start the game again to play on what it holds.\n";
    show_unsaved(changed_notice);
    return false;
  }
  // Gone or out of reach, as on a drive pulled out for a while: once it is back as it was, saving goes on.
  if (!found.error) found.error = std::make_error_code(std::errc::no_such_file_or_directory);
  const bool isSpellBeginning =
      !wasOutOfReach && std::ranges::none_of(files_, [](const auto& named) { return named.second.isOutOfReach; });
  file.isOutOfReach = true;
  if (isSpellBeginning) {
    std::cerr << "Cannot read " << path.string() << ": " << found.error.message()
              << ". The game goes on, and saves it again once it can read it.\n";
  }
  return false;
}

bool Storage::exists(std::string_view name) {
  if (folder_.empty()) return false;
  struct stat status {};
  if (lstat((folder_ / name).c_str(), &status) == 0) return true;
  // What cannot be reached may be there: it is read, and fails as a read does.
  if (errno != ENOENT) return true;
  if (File& file = this->file(name); !file.known) file.known.emplace();
  return false;
}

std::optional<std::string> Storage::read(std::string_view name) {
  if (folder_.empty()) return std::nullopt;
  File& file = this->file(name);
  // What could not be read at the first read is not read again: what the game holds of it did not come from it.
  if (file.unread) return std::nullopt;
  Found found = find(name);
  if (!file.known) {
    if (found.error) {
      file.unread = found.error;
      std::cerr << "Cannot read " << (folder_ / name).string() << ": " << found.error.message()
                << ". The game goes on, but will not save over it.\n";
      show_unsaved(unread_notice(found.error));
      return std::nullopt;
    }
    file.known = found.text;
  } else if (!isAsKnown(name, file, found)) {
    // So that what is saved meanwhile keeps all that the game knows of it.
    return *file.known;
  }
  if (!found.read) return std::nullopt;
  file.lastRead = std::move(found.read);
  std::string text = *std::move(found.text);
  if (text.size() > disk::longest_read) {
    text.resize(disk::longest_read);
    keep_beside(name, Loss::unread);
  }
  return text;
}

bool Storage::write(std::string_view name, std::string_view text) {
  if (!keep_hold()) {
    show_unsaved("another game uses its folder");
    return false;
  }
  File& file = this->file(name);
  // What the game could not read may hold more than it knows.
  if (file.unread) {
    show_unsaved(unread_notice(file.unread));
    return false;
  }
  std::error_code error = folder_.empty() ? std::error_code() : reach_folder();
  if (isFolderGone_) {
    // Saved once the folder is back, and made at none of its names meanwhile.
    file.unsaved = text;
    show_unsaved("its folder is gone. It is saved once the folder is back");
    return false;
  }
  std::string failure = "no save folder could be made";
  std::string cause = "there is no save folder";
  if (error) {
    // A folder that could not be made yet is made at the next look that can.
    failure = cause = error.message();
    file.unsaved = text;
  } else if (!folder_.empty()) {
    const fs::path path = folder_ / name;
    if (!std::exchange(file.areDraftsCleared, true)) disk::clear_stale_drafts(path);
    // Looked at again as the file is replaced, as anything else may have written it since it was read. Of a file the
    // game writes without reading it, what it finds there at the first save is what it knows, so that a save made
    // later writes over nothing else.
    if (!file.known) {
      if (Found found = find(name); !found.error) file.known = std::move(found.text);
    } else if (!file.isChanged) {
      if (Found found = find(name); !isAsKnown(name, file, found) && !file.isChanged) {
        file.unsaved = text;
        show_unsaved(found.error == std::errc::no_such_file_or_directory
                         ? "a save is gone. It is saved once it is back"
                         : "a save cannot be read for now (" + found.error.message() + ")");
        return false;
      }
    }
    if (file.isChanged) {
      // What was read of it and found lacking is kept all the same.
      keep_copies(path, file);
      show_unsaved(changed_notice);
      return false;
    }
    if (disk::is_read_only(path)) {
      if (!std::exchange(file.isReadOnly, true)) {
        std::cerr << "Cannot save " << path.string() << ": it is read-only, and is left as it is. "
                  << (disk::can_make_in(folder_) ? "The game goes on, and saves the rest.\n"
                                                 : "So is its folder: the game goes on, but saves nothing there.\n");
      }
      // As the player would have it: nothing is saved over it once it can be, not even what failed before.
      file.unsaved.reset();
      show_unsaved("a save is read-only");
      return false;
    }
    error = keep_copies(path, file);
    if (error) {
      failure = "what it holds cannot be kept beside it (" + error.message() + ")";
    } else if (error = disk::replace_file(path, text); !error) {
      file.known = as_read(text);
      file.isFailing = false;
      file.isReadOnly = false;
      file.unsaved.reset();
      return true;
    } else {
      // A save that failed once it was in place, as where its folder could not be synced, is what the game wrote there.
      if (Found found = find(name); !found.error && found.text == as_read(text)) file.known = std::move(found.text);
      failure = error.message();
    }
    cause = error.message();
    file.unsaved = text;
  }
  // Said as a spell of failures begins, not at each save that fails within it.
  if (std::ranges::none_of(files_, [](const auto& named) { return named.second.isFailing; }) && !isQuiet_) {
    std::cerr << "Cannot save " << (folder_ / name).string() << ": " << failure
              << ". The game goes on, but progress may not be kept.\n";
  }
  file.isFailing = true;
  show_unsaved(cause);
  return false;
}

std::error_code Storage::keep_copies(const fs::path& path, File& file) {
  std::error_code error;
  while (!error && !file.toKeep.empty()) {
    if (const fs::path kept = disk::keep_copy(path, file.toKeep.front().read->get(), error); !error) {
      say_kept(path, kept, file.toKeep.front().loss);
      file.toKeep.erase(file.toKeep.begin());
    }
  }
  return error;
}

void Storage::show_unsaved(const std::string& why) const {
  if (!isLooking_ && !isQuiet_) show_player("Progress is not saved: " + why);
}

void Storage::keep_beside(std::string_view name, Loss loss) {
  if (folder_.empty()) return;
  File& file = this->file(name);
  if (!file.lastRead) return;
  // One read asked for twice, as when a file too long to read whole is also found damaged, and the same bytes read
  // again, as by each save that fails for want of room, are kept once. That it could not be read is said before that it
  // is cut.
  const auto same = std::ranges::find_if(file.toKeep, [&](const ToKeep& pending) {
    return pending.read == file.lastRead || disk::have_same_bytes(pending.read->get(), file.lastRead->get());
  });
  if (same != file.toKeep.end()) {
    same->loss = std::min(same->loss, loss);
    return;
  }
  file.toKeep.push_back({file.lastRead, loss});
  // Said as it is found, rather than at the save that keeps it, which would seem to have done the damage.
  show_player(loss == Loss::unread ? "Part of a save cannot be read: it is kept whole as a copy"
                                   : "A save holds more than is kept: it is kept whole as a copy");
}

bool Storage::is_kept(std::string_view name, const std::function<bool(std::string text)>& holds) const {
  if (folder_.empty()) return false;
  return std::ranges::any_of(disk::copies_of(folder_ / name), [&](const disk::Copy& copy) {
    struct stat status {};
    std::error_code error;
    const disk::Handle handle = disk::open_copy(copy.path, status, error);
    std::string text;
    if (error || disk::read_start(handle, status.st_size, text)) return false;
    text.resize(std::min<std::size_t>(text.size(), disk::longest_read));
    return holds(std::move(text));
  });
}

void Storage::detach() {
  folder_.clear();
  isQuiet_ = true;
}

fs::path user_save_folder(const char* game) {
#if defined(_WIN32) || defined(__APPLE__)
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", game), SDL_free);
  return folder ? folder.get() : "";
#else
  // As the desktop's rules have it, a path that is not absolute, or empty, names no folder.
  const auto absolute = [](const char* path) { return path != nullptr && path[0] == '/' ? path : nullptr; };
  if (const char* data = absolute(std::getenv("XDG_DATA_HOME"))) return fs::path(data) / game;
  const char* home = absolute(std::getenv("HOME"));
  if (home == nullptr) {
    const passwd* user = getpwuid(getuid());
    home = user != nullptr ? absolute(user->pw_dir) : nullptr;
  }
  return home != nullptr ? fs::path(home) / ".local/share" / game : fs::path();
#endif
}

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "ixla-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) throw fs::filesystem_error("cannot make a folder", name, disk::last_error());
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace ixla::engine

namespace ixla {

using engine::Storage;

bool file_exists(std::string_view name) { return Storage::current().exists(name); }
std::optional<std::string> file_text_read(std::string_view name) { return Storage::current().read(name); }
bool file_text_write(std::string_view name, std::string_view text) { return Storage::current().write(name, text); }

}  // namespace ixla
