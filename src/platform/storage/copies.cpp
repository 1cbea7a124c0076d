/*
 * Keeps the bytes of an open file beside it under a numbered name, unless a copy there already
 * holds them. keep_copy goes through what copies_of lists, compares contents, and otherwise
 * publishes a new copy under the first free number. The source is read through its descriptor with
 * pread, at explicit offsets, so the descriptor's own position neither matters nor moves.
 */
#include "platform/storage/copies.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/storage/drafts.hpp"
#include "platform/storage/reading.hpp"

namespace ixla::engine::disk {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t chunk_size = 64 * 1024;

fs::path copy_name(const fs::path& file, std::uintmax_t number) {
  return fs::path(file) += number == 1 ? ".damaged" : ".damaged." + std::to_string(number);
}

/// Whether `copy` holds what `read`, of `size` bytes, holds.
bool keeps(const fs::path& copy, int read, std::uintmax_t size) {
  struct stat status {};
  std::error_code error;
  const Handle handle = open_copy(copy, status, error);
  // A copy that cannot be opened counts as not holding the bytes, so the search goes on.
  return handle && have_same_bytes(read, size, handle.get(), status.st_size);
}

std::error_code copy_bytes(int from, int to) {
  std::array<char, chunk_size> chunk;
  for (off_t at = 0;;) {
    const ssize_t got = pread(from, chunk.data(), chunk.size(), at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return last_error();
    if (got == 0) return {};
    if (const std::error_code error = write_all(to, std::string_view(chunk.data(), got))) return error;
    at += got;
  }
}

/// The bytes of `read`, written as safely as a save, with its permissions and no wider. Where the name is taken,
/// `file_exists`.
std::error_code make_copy(const fs::path& file, int read, mode_t permissions, const fs::path& copy) {
  return publish(file, copy, false, [&](int draft) {
    // Narrowed before the first byte is copied, so that the contents are not open to more users
    // even while the draft is being written.
    const std::error_code error = narrow_to(draft, permissions);
    return error ? error : copy_bytes(read, draft);
  });
}

}  // namespace

std::vector<Copy> copies_of(const fs::path& file) {
  const std::string first = copy_name(file, 1).filename().string();
  const std::string numbered = first + '.';
  std::vector<Copy> copies;
  for (const std::string& name : names_in(file.parent_path())) {
    // What follows the extra dot: "12" for "save.ini.damaged.12". The minimum is needed because
    // substr throws when it starts past the end of a shorter name.
    const std::string_view number = std::string_view(name).substr(std::min(name.size(), first.size() + 1));
    if (name == first) {
      copies.push_back({1, file.parent_path() / name});
    } else if (name.starts_with(numbered) && is_number_in_name(number)) {
      // The check admits nine digits at most, so the conversion cannot overflow or throw.
      copies.push_back({std::stoull(std::string(number)), file.parent_path() / name});
    }
  }
  std::ranges::sort(copies, {}, &Copy::number);
  return copies;
}

Handle open_copy(const fs::path& copy, struct stat& status, std::error_code& error) {
  return open_plain_file(copy, status, error, O_NOFOLLOW);
}

bool have_same_bytes(int one, std::uintmax_t oneSize, int other, std::uintmax_t otherSize) {
  // The loop below stops at the end of the first file, so a longer second one has to be ruled out
  // here.
  if (oneSize != otherSize) return false;
  std::array<char, chunk_size> oneChunk;
  std::array<char, chunk_size> otherChunk;
  for (off_t at = 0;;) {
    const ssize_t got = pread(one, oneChunk.data(), oneChunk.size(), at);
    // A failed or short read counts as a difference, so the files are called equal only after
    // every chunk was read and matched.
    if (got < 0 || pread(other, otherChunk.data(), got, at) != got) return false;
    if (got == 0) return true;
    if (!std::equal(oneChunk.begin(), oneChunk.begin() + got, otherChunk.begin())) return false;
    at += got;
  }
}

bool have_same_bytes(int one, int other) {
  struct stat oneStatus {};
  struct stat otherStatus {};
  return fstat(one, &oneStatus) == 0 && fstat(other, &otherStatus) == 0 &&
         have_same_bytes(one, oneStatus.st_size, other, otherStatus.st_size);
}

fs::path keep_copy(const fs::path& file, int read, std::error_code& error) {
  struct stat status {};
  if (fstat(read, &status) != 0) {
    error = last_error();
    return {};
  }
  const std::vector<Copy> copies = copies_of(file);
  for (const Copy& copy : copies) {
    if (keeps(copy.path, read, status.st_size)) return copy.path;
  }
  // The first number that none of those has. A copy that has come since under that number may be the one.
  auto listed = copies.begin();
  // The list is sorted, so one pass finds the gap: with copies 1, 2 and 4, the numbers 1 and 2 are
  // skipped and 3 is tried. Two entries with the same number are passed together.
  for (std::uintmax_t number = 1;; ++number) {
    while (listed != copies.end() && listed->number < number) ++listed;
    if (listed != copies.end() && listed->number == number) continue;
    const fs::path copy = copy_name(file, number);
    // Success and any other error end the search. Only a name taken since the listing leads on to
    // the comparison below, and from there to the next number if the contents differ.
    if (const std::error_code made = make_copy(file, read, status.st_mode & 0777, copy);
        made != std::errc::file_exists) {
      error = made;
      // On the disk before the file is replaced. A folder that cannot be synced fails the replacing instead.
      if (!error) sync_folder(file.parent_path());
      return error ? fs::path() : copy;
    }
    if (keeps(copy, read, status.st_size)) return copy;
  }
}

}  // namespace ixla::engine::disk
