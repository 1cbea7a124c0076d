#include "platform/storage/storage.hpp"

#if defined(_WIN32) || defined(__APPLE__)
#include <SDL.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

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

void say_kept(const fs::path& file, const fs::path& copy, Storage::Loss loss) {
  if (loss == Storage::Loss::unread) {
    std::cerr << "Cannot read all of " << file.string() << ": it is kept whole as " << copy.string()
              << ". The game goes on with what it could read.\n";
    show_player("Part of a save cannot be read: it is kept whole as a copy");
  } else {
    std::cerr << "Cannot save all of " << file.string() << ": it holds more than a save keeps. It is kept whole as "
              << copy.string() << ", and the game goes on with what it uses.\n";
    show_player("A save holds more than is kept: it is kept whole as a copy");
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
  std::error_code error;
  hold_ = std::make_shared<const disk::Handle>(disk::hold_folder(folder_, error));
  if (error == std::errc::operation_would_block) throw FolderInUse(folder_);
  if (error) say_unheld(folder_, error);
}

bool Storage::keep_hold() {
  if (folder_.empty() || !hold_ || !*hold_ || isShutOut_) return !isShutOut_;
  if (disk::is_held(folder_, *hold_)) {
    isHoldLost_ = false;
    return true;
  }
  std::error_code error;
  disk::Handle hold = disk::hold_folder(folder_, error);
  if (!error) {
    hold_ = std::make_shared<const disk::Handle>(std::move(hold));
    isHoldLost_ = false;
  } else if (error == std::errc::operation_would_block) {
    isShutOut_ = true;
    std::cerr << "Another game has taken the save folder " << folder_.string()
              << " since its lock was removed or replaced. This game saves nothing more there, so that neither "
                 "writes over what the other saved.\n";
    show_player("Progress is no longer saved: another game uses its folder");
  } else if (!std::exchange(isHoldLost_, true)) {
    // What held the folder is kept and looked at again, as where the folder lies on a drive pulled out for a while:
    // once it is back, it holds the folder again, or its lock is taken anew.
    say_unheld(folder_, error);
  }
  return !isShutOut_;
}

bool Storage::exists(std::string_view name) const {
  std::error_code unknown;
  return !folder_.empty() && fs::exists(fs::symlink_status(folder_ / name, unknown));
}

std::optional<std::string> Storage::read(std::string_view name) {
  // What could not be read at the first read is not read again: what the game holds of it did not come from it.
  if (folder_.empty() || (unreadable_.contains(name) && !everRead_.contains(name))) return std::nullopt;
  struct stat status {};
  std::error_code error;
  auto read = std::make_shared<disk::Handle>(disk::open_save(folder_ / name, status, error));
  std::string text;
  if (!error && *read) error = disk::read_start(*read, status.st_size, text);
  if (error) {
    // A file that was read before and fails now, as on a stick pulled out, is said as a spell of such failures
    // begins, not at each save within it.
    const bool isSpellBeginning =
        std::ranges::none_of(unreadable_, [&](const std::string& unread) { return everRead_.contains(unread); });
    unreadable_.emplace(name);
    if (!everRead_.contains(name)) {
      std::cerr << "Cannot read " << (folder_ / name).string() << ": " << error.message()
                << ". The game goes on, but will not save over it.\n";
      show_player("A save cannot be read: " + error.message() + ". It is not saved over");
    } else if (isSpellBeginning) {
      std::cerr << "Cannot read " << (folder_ / name).string() << ": " << error.message()
                << ". The game goes on, and saves it again once it can read it.\n";
      show_player("A save cannot be read for now: " + error.message());
    }
    return std::nullopt;
  }
  everRead_.emplace(name);
  if (const auto unread = unreadable_.find(name); unread != unreadable_.end()) unreadable_.erase(unread);
  if (!*read) return std::nullopt;
  lastRead_.insert_or_assign(std::string(name), std::move(read));
  if (text.size() > disk::longest_read) {
    text.resize(disk::longest_read);
    keep_beside(name, Loss::unread);
  }
  return text;
}

bool Storage::write(std::string_view name, std::string_view text) {
  if (!keep_hold()) return false;
  // What the game could not read may hold more than it knows.
  if (unreadable_.contains(name)) return false;
  std::string failure = "no save folder could be made";
  std::string cause = "there is no save folder";
  if (!folder_.empty()) {
    const fs::path file = folder_ / name;
    if (draftsCleared_.emplace(name).second) disk::clear_stale_drafts(file);
    if (disk::is_read_only(file)) {
      if (readOnly_.emplace(name).second) {
        std::cerr << "Cannot save " << file.string()
                  << ": it is read-only, and is left as it is. The game goes on, and saves the rest.\n";
        show_player("A save is left as it is: it is read-only");
      }
      return false;
    }
    std::error_code error;
    if (const auto toKeep = toKeep_.find(name); toKeep != toKeep_.end()) {
      std::vector<ToKeep>& pending = toKeep->second;
      while (!error && !pending.empty()) {
        if (const fs::path kept = disk::keep_copy(file, pending.front().read->get(), error); !error) {
          say_kept(file, kept, pending.front().loss);
          pending.erase(pending.begin());
        }
      }
    }
    if (error) {
      failure = "what it holds cannot be kept beside it (" + error.message() + ")";
    } else if (error = disk::replace_file(file, text); !error) {
      if (const auto failed = failing_.find(name); failed != failing_.end()) failing_.erase(failed);
      if (const auto kept = readOnly_.find(name); kept != readOnly_.end()) readOnly_.erase(kept);
      return true;
    } else {
      failure = error.message();
    }
    cause = error.message();
  }
  // Said as a spell of failures begins, not at each save that fails within it.
  if (failing_.empty() && !isQuiet_) {
    std::cerr << "Cannot save " << (folder_ / name).string() << ": " << failure
              << ". The game goes on, but progress may not be kept.\n";
    show_player("Progress cannot be saved: " + cause);
  }
  failing_.emplace(name);
  return false;
}

void Storage::keep_beside(std::string_view name, Loss loss) {
  const auto read = lastRead_.find(name);
  if (folder_.empty() || read == lastRead_.end()) return;
  std::vector<ToKeep>& toKeep = toKeep_[std::string(name)];
  // One read asked for twice, as when a file too long to read whole is also found damaged, and the same bytes read
  // again, as by each save that fails for want of room, are kept once. That it could not be read is said before that it
  // is cut.
  const auto same = std::ranges::find_if(toKeep, [&](const ToKeep& pending) {
    return pending.read == read->second || disk::have_same_bytes(pending.read->get(), read->second->get());
  });
  if (same == toKeep.end()) {
    toKeep.push_back({read->second, loss});
  } else {
    same->loss = std::min(same->loss, loss);
  }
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
