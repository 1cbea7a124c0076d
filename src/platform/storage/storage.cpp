#include "platform/storage/storage.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "platform/storage/files.hpp"

namespace ixla::engine {
namespace {

namespace fs = std::filesystem;

/// Far beyond any save, and beyond a save behind a long stretch of damage.
constexpr std::uintmax_t longest_read = 64 * 1024 * 1024;

std::error_code last_error() { return {errno, std::generic_category()}; }

/// Up to `longest_read` bytes and one more, which tells that there are more.
std::error_code read_start(const fs::path& file, std::string& text) {
  std::FILE* stream = std::fopen(file.c_str(), "rb");
  if (stream == nullptr) return last_error();
  std::error_code unknownSize;
  text.resize(std::min(fs::file_size(file, unknownSize), longest_read) + 1);
  text.resize(std::fread(text.data(), 1, text.size(), stream));
  const std::error_code error = std::ferror(stream) != 0 ? last_error() : std::error_code();
  std::fclose(stream);
  return error;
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

/// A draft is a new file of its own: a stale one, or a link planted in its place, is removed and never followed.
std::error_code write_draft(const fs::path& draft, std::string_view text) {
  unlink(draft.c_str());
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (file < 0) return last_error();
  std::error_code error = write_all(file, text);
  if (!error && fsync(file) != 0) error = last_error();
  if (close(file) != 0 && !error) error = last_error();
  return error;
}

/// So that what was renamed in it outlives a power loss. A file system that cannot sync a folder says so, and keeps
/// its renames as it may.
std::error_code sync_folder(const fs::path& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return last_error();
  const std::error_code error = fsync(handle) == 0 || errno == EINVAL ? std::error_code() : last_error();
  close(handle);
  return error;
}

/// Writes beside the file and then renames, so that a crash, a full disk or a power loss leaves the old one whole.
std::error_code replace_file(const fs::path& file, std::string_view text) {
  const fs::path draft = fs::path(file) += ".new";
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (!error) error = write_draft(draft, text);
  if (!error) fs::rename(draft, file, error);
  if (std::error_code ignored; error) fs::remove(draft, ignored);
  return error ? error : sync_folder(file.parent_path());
}

/// Gives the file as it is a second name, the first free one of NAME.damaged, NAME.damaged.2 and so on, so that
/// replacing it leaves it whole there. Empty when there is no such file.
fs::path keep_beside(const fs::path& file, std::error_code& error) {
  constexpr int most_copies = 99;
  for (int copy = 1; copy <= most_copies; ++copy) {
    fs::path kept = fs::path(file) += copy == 1 ? ".damaged" : ".damaged." + std::to_string(copy);
    if (link(file.c_str(), kept.c_str()) == 0) {
      // On the disk before the file is replaced. A folder that cannot be synced fails the replacing instead.
      sync_folder(file.parent_path());
      return kept;
    }
    if (errno == ENOENT) return {};
    if (errno != EEXIST) break;
  }
  error = last_error();
  return {};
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
    keep_damaged(name);
  }
  return text;
}

bool Storage::write(std::string_view name, std::string_view text) {
  // What the game could not read may hold more than it knows.
  if (unreadable_.contains(name)) return false;
  std::string failure = "no save folder could be made";
  if (!folder_.empty()) {
    const fs::path file = folder_ / name;
    std::error_code error;
    if (const auto damaged = damaged_.find(name); damaged != damaged_.end()) {
      const fs::path kept = keep_beside(file, error);
      if (!kept.empty()) {
        std::cerr << "Cannot read all of " << file.string() << ": it is kept whole as " << kept.string()
                  << ". The game goes on with what it could read.\n";
      }
      if (!error) damaged_.erase(damaged);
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

void Storage::keep_damaged(std::string_view name) {
  if (!folder_.empty()) damaged_.emplace(name);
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
