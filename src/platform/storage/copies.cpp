#include "platform/storage/copies.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/storage/drafts.hpp"
#include "platform/storage/handle.hpp"
#include "platform/storage/reading.hpp"

namespace ixla::engine::disk {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t chunk_size = 64 * 1024;

/// NAME.damaged, NAME.damaged.2 and so on.
fs::path copy_name(const fs::path& file, std::uintmax_t number) {
  return fs::path(file) += number == 1 ? ".damaged" : ".damaged." + std::to_string(number);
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

}  // namespace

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

}  // namespace ixla::engine::disk
