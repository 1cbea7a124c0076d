#include "platform/storage/storage.hpp"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#include "platform/storage/files.hpp"

namespace ixla::engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t longest_read = 256 * 1024;

std::error_code last_error() { return {errno, std::generic_category()}; }

std::error_code write_through_to_disk(const fs::path& file, std::string_view text) {
  std::FILE* stream = std::fopen(file.c_str(), "wb");
  if (stream == nullptr) return last_error();
  const bool written = (text.empty() || std::fwrite(text.data(), text.size(), 1, stream) == 1) &&
                       std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
  const std::error_code error = written ? std::error_code() : last_error();
  std::fclose(stream);
  return error;
}

/// Writes beside the file and then renames, so that a crash or a full disk leaves the old one whole.
std::error_code replace_file(const fs::path& file, std::string_view text) {
  const fs::path draft = fs::path(file) += ".new";
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (!error) error = write_through_to_disk(draft, text);
  if (!error) fs::rename(draft, file, error);
  if (std::error_code ignored; error) fs::remove(draft, ignored);
  return error;
}

}  // namespace

Storage::Storage(fs::path folder) : folder_(std::move(folder)) {}

bool Storage::exists(std::string_view name) const {
  std::error_code unreadable;
  return !folder_.empty() && fs::is_regular_file(folder_ / name, unreadable);
}

std::optional<std::string> Storage::read(std::string_view name) const {
  if (!exists(name)) return std::nullopt;
  std::ifstream stream(folder_ / name, std::ios::binary);
  if (!stream) return std::nullopt;
  std::error_code unknownSize;
  std::string text(std::min(fs::file_size(folder_ / name, unknownSize), longest_read), '\0');
  stream.read(text.data(), std::ssize(text));
  text.resize(stream.gcount());
  return text;
}

bool Storage::write(std::string_view name, std::string_view text) {
  std::string failure = "no save folder could be made";
  if (!folder_.empty()) {
    const std::error_code error = replace_file(folder_ / name, text);
    if (!error) return true;
    failure = error.message();
  }
  if (!hasComplained_) {
    std::cerr << "Cannot save " << (folder_ / name).string() << ": " << failure
              << ". The game goes on, but progress may not be kept.\n";
  }
  hasComplained_ = true;
  return false;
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
