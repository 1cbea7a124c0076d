#include "platform/storage/storage.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include "platform/storage/files.hpp"

namespace ixla::engine {
namespace {

namespace fs = std::filesystem;

/// Far beyond any save, and beyond a save behind a long stretch of damage.
constexpr std::uintmax_t longest_read = 64 * 1024 * 1024;
/// A draft as old as this was left by a game that stopped while saving: a live one renames its draft at once.
constexpr std::time_t stale_draft_seconds = 60 * 60;
constexpr std::size_t chunk_size = 64 * 1024;

std::error_code last_error() { return {errno, std::generic_category()}; }

/// A file descriptor that closes itself.
class Handle {
 public:
  explicit Handle(int descriptor = -1) : descriptor_(descriptor) {}
  Handle(Handle&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }

  int get() const { return descriptor_; }
  explicit operator bool() const { return descriptor_ >= 0; }

  /// Syncs and closes a file written through it, and tells whether all of it reached the disk.
  std::error_code sync_and_close() {
    std::error_code error = fsync(descriptor_) == 0 ? std::error_code() : last_error();
    if (::close(std::exchange(descriptor_, -1)) != 0 && !error) error = last_error();
    return error;
  }

 private:
  int descriptor_;
};

/// Opened for reading, as long as it is a plain file: a pipe planted at the name cannot hold the game up.
Handle open_plain_file(const fs::path& file, struct stat& status, std::error_code& error) {
  Handle handle(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!handle || fstat(handle.get(), &status) != 0) {
    error = last_error();
  } else if (!S_ISREG(status.st_mode)) {
    error = std::make_error_code(std::errc::no_such_file_or_directory);
  }
  return error ? Handle() : std::move(handle);
}

/// Up to `longest_read` bytes and one more, which tells that there are more. All of it comes through the handle that
/// was opened, so a file renamed over this one meanwhile cannot cut it short.
std::error_code read_start(const fs::path& file, std::string& text) {
  struct stat status {};
  std::error_code error;
  const Handle handle = open_plain_file(file, status, error);
  if (error) return error;
  text.resize(std::min<std::uintmax_t>(status.st_size, longest_read) + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == text.size()) {
      if (filled > longest_read) break;
      text.resize(std::min<std::uintmax_t>(2 * filled, longest_read + 1));
    }
    const ssize_t got = ::read(handle.get(), text.data() + filled, text.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return last_error();
    if (got == 0) break;
    filled += got;
  }
  text.resize(filled);
  return {};
}

std::error_code write_all(int file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(file, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? last_error() : std::make_error_code(std::errc::io_error);
    text.remove_prefix(written);
  }
  return {};
}

/// NAME.new, and NAME.new.PROCESS.NUMBER: the drafts of the file, whichever game made them.
bool is_draft_of(const fs::path& file, const std::string& name) {
  const std::string draft = file.filename().string() + ".new";
  return name == draft || name.starts_with(draft + '.');
}

/// A new file beside `file`, under a name of this game's own: a draft of another game's, or a link planted in the way,
/// is passed by and never followed.
Handle create_draft(const fs::path& file, fs::path& draft, std::error_code& error) {
  static unsigned drafts = 0;
  constexpr int most_tries = 100;
  for (int tries = 0; tries < most_tries; ++tries) {
    draft = fs::path(file) += ".new." + std::to_string(getpid()) + '.' + std::to_string(++drafts);
    Handle handle(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (handle || errno != EEXIST) {
      if (!handle) error = last_error();
      return handle;
    }
  }
  error = std::make_error_code(std::errc::file_exists);
  return Handle();
}

/// Writes a draft of the save in full with `fill` and gives it the name `file`, then removes it if anything failed on
/// the way. Unless `isReplacing`, a file that is already there keeps its name, and that is `file_exists`.
std::error_code publish(const fs::path& save, const fs::path& file, bool isReplacing,
                        const std::function<std::error_code(int)>& fill) {
  fs::path draft;
  std::error_code error;
  Handle handle = create_draft(save, draft, error);
  if (error) return error;
  error = fill(handle.get());
  if (const std::error_code closing = handle.sync_and_close(); !error) error = closing;
  if (!error && isReplacing) {
    fs::rename(draft, file, error);
  } else if (!error && renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) != 0) {
    error = last_error();
    // Some file systems cannot be asked not to replace, and then only a look first will do.
    std::error_code unknown;
    if ((error == std::errc::invalid_argument || error == std::errc::function_not_supported) &&
        !fs::exists(fs::symlink_status(file, unknown))) {
      fs::rename(draft, file, error);
    }
  }
  if (error) unlink(draft.c_str());
  return error;
}

/// So that what was renamed in it outlives a power loss. A file system that cannot sync a folder says so, and keeps
/// its renames as it may.
std::error_code sync_folder(const fs::path& folder) {
  const Handle handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!handle) return last_error();
  return fsync(handle.get()) == 0 || errno == EINVAL ? std::error_code() : last_error();
}

/// Writes beside the file and then renames, so that a crash, a full disk or a power loss leaves the old one whole.
std::error_code replace_file(const fs::path& file, std::string_view text) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (!error) error = publish(file, file, true, [&](int draft) { return write_all(draft, text); });
  return error ? error : sync_folder(file.parent_path());
}

/// The names of what lies in the folder, as far as it can be listed.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  return names;
}

/// Drafts that a game stopped while saving left behind. A live game's draft is young, and is left alone.
void clear_stale_drafts(const fs::path& file) {
  for (const std::string& name : names_in(file.parent_path())) {
    const fs::path draft = file.parent_path() / name;
    struct stat status {};
    if (is_draft_of(file, name) && lstat(draft.c_str(), &status) == 0 &&
        std::time(nullptr) - status.st_mtime > stale_draft_seconds) {
      unlink(draft.c_str());
    }
  }
}

/// NAME.damaged, NAME.damaged.2 and so on.
fs::path copy_name(const fs::path& file, std::uintmax_t number) {
  return fs::path(file) += number == 1 ? ".damaged" : ".damaged." + std::to_string(number);
}

/// The copies kept beside the file, in the order of their numbers.
std::vector<fs::path> copies_of(const fs::path& file) {
  const std::string first = copy_name(file, 1).filename().string();
  std::vector<std::pair<std::uintmax_t, fs::path>> copies;
  for (const std::string& name : names_in(file.parent_path())) {
    const std::string_view number = std::string_view(name).substr(std::min(name.size(), first.size() + 1));
    if (name == first) {
      copies.emplace_back(1, file.parent_path() / name);
    } else if (name.starts_with(first + '.') && !number.empty() && number.size() < 10 && number.front() != '0' &&
               std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; })) {
      copies.emplace_back(std::stoull(std::string(number)), file.parent_path() / name);
    }
  }
  std::ranges::sort(copies);
  std::vector<fs::path> paths;
  for (auto& [number, path] : copies) paths.push_back(std::move(path));
  return paths;
}

/// Whether the two files hold the same bytes, read from their beginnings.
bool have_same_bytes(int one, int other) {
  std::array<char, chunk_size> oneChunk{};
  std::array<char, chunk_size> otherChunk{};
  for (off_t at = 0;;) {
    const ssize_t got = pread(one, oneChunk.data(), oneChunk.size(), at);
    if (got < 0 || pread(other, otherChunk.data(), got, at) != got) return false;
    if (got == 0) return true;
    if (!std::equal(oneChunk.begin(), oneChunk.begin() + got, otherChunk.begin())) return false;
    at += got;
  }
}

/// Whether `copy` keeps the file as it is: it is a plain file, and the file under a second name or of the same bytes.
bool keeps(const fs::path& copy, int file, const struct stat& fileStatus) {
  struct stat status {};
  if (lstat(copy.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size != fileStatus.st_size) {
    return false;
  }
  if (status.st_dev == fileStatus.st_dev && status.st_ino == fileStatus.st_ino) return true;
  const Handle handle(open(copy.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  return handle && have_same_bytes(file, handle.get());
}

std::error_code copy_bytes(int from, int to) {
  std::array<char, chunk_size> chunk{};
  for (off_t at = 0;;) {
    const ssize_t got = pread(from, chunk.data(), chunk.size(), at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return last_error();
    if (got == 0) return {};
    if (const std::error_code error = write_all(to, std::string_view(chunk.data(), got))) return error;
    at += got;
  }
}

/// The file under the name `copy` as well, or else its bytes, written as safely as a save. Where the name is taken,
/// `file_exists`.
std::error_code make_copy(const fs::path& file, int handle, const fs::path& copy) {
  if (std::error_code unknown; fs::exists(fs::symlink_status(copy, unknown))) {
    return std::make_error_code(std::errc::file_exists);
  }
  if (link(file.c_str(), copy.c_str()) == 0) return {};
  // Some file systems have no second names: FAT and exFAT, and some network shares.
  if (errno == EEXIST) return last_error();
  return publish(file, copy, false, [&](int draft) { return copy_bytes(handle, draft); });
}

/// The copy of the file as it is, made now unless one is there already. Empty when there is no such file.
fs::path keep_copy(const fs::path& file, std::error_code& error) {
  struct stat status {};
  const Handle handle = open_plain_file(file, status, error);
  if (error == std::errc::no_such_file_or_directory) error.clear();
  if (!handle) return {};
  const std::vector<fs::path> copies = copies_of(file);
  for (const fs::path& copy : copies) {
    if (keeps(copy, handle.get(), status)) return copy;
  }
  for (std::uintmax_t number = 1;; ++number) {
    const fs::path copy = copy_name(file, number);
    // Those listed are not the copy; one that has come since may be.
    if (std::ranges::find(copies, copy) != copies.end()) continue;
    if (const std::error_code made = make_copy(file, handle.get(), copy); made != std::errc::file_exists) {
      error = made;
      // On the disk before the file is replaced. A folder that cannot be synced fails the replacing instead.
      if (!error) sync_folder(file.parent_path());
      return error ? fs::path() : copy;
    }
    if (keeps(copy, handle.get(), status)) return copy;
  }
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

}  // namespace

Storage::Storage(fs::path folder) : folder_(std::move(folder)) {}

bool Storage::exists(std::string_view name) const {
  std::error_code unreadable;
  return !folder_.empty() && fs::is_regular_file(folder_ / name, unreadable);
}

std::optional<std::string> Storage::read(std::string_view name) {
  if (!exists(name) || unreadable_.contains(name)) return std::nullopt;
  std::string text;
  const std::error_code error = read_start(folder_ / name, text);
  if (error == std::errc::no_such_file_or_directory) return std::nullopt;
  if (error) {
    unreadable_.emplace(name);
    std::cerr << "Cannot read " << (folder_ / name).string() << ": " << error.message()
              << ". The game goes on, but will not save over it.\n";
    return std::nullopt;
  }
  if (text.size() > longest_read) {
    text.resize(longest_read);
    keep_beside(name, Loss::unread);
  }
  return text;
}

bool Storage::write(std::string_view name, std::string_view text) {
  // What the game could not read may hold more than it knows.
  if (unreadable_.contains(name)) return false;
  std::string failure = "no save folder could be made";
  if (!folder_.empty()) {
    const fs::path file = folder_ / name;
    if (draftsCleared_.emplace(name).second) clear_stale_drafts(file);
    std::error_code error;
    if (const auto toKeep = toKeep_.find(name); toKeep != toKeep_.end()) {
      if (const fs::path kept = keep_copy(file, error); !kept.empty()) say_kept(file, kept, toKeep->second);
      if (!error) toKeep_.erase(toKeep);
    }
    if (error) {
      failure = "what it holds cannot be kept beside it (" + error.message() + ")";
    } else if (error = replace_file(file, text); !error) {
      return true;
    } else {
      failure = error.message();
    }
  }
  if (!hasComplained_) {
    std::cerr << "Cannot save " << (folder_ / name).string() << ": " << failure
              << ". The game goes on, but progress may not be kept.\n";
  }
  hasComplained_ = true;
  return false;
}

void Storage::keep_beside(std::string_view name, Loss loss) {
  if (folder_.empty()) return;
  // That it could not be read is said before that it is cut.
  const auto [toKeep, isNew] = toKeep_.emplace(name, loss);
  if (!isNew) toKeep->second = std::min(toKeep->second, loss);
}

bool Storage::is_kept(std::string_view name, const std::function<bool(std::string text)>& holds) const {
  if (folder_.empty()) return false;
  return std::ranges::any_of(copies_of(folder_ / name), [&](const fs::path& copy) {
    std::string text;
    if (read_start(copy, text)) return false;
    text.resize(std::min<std::size_t>(text.size(), longest_read));
    return holds(std::move(text));
  });
}

void Storage::detach() {
  folder_.clear();
  hasComplained_ = true;
}

fs::path user_save_folder(const char* game) {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", game), SDL_free);
  return folder ? folder.get() : "";
}

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "ixla-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) throw fs::filesystem_error("cannot make a folder", name, last_error());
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
