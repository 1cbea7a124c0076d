/*
 * Finds assets by name, opens them, and reports trouble as an AssetError. `locate` gathers the
 * files of one extension by their stems, then looks up each name in turn, so a place given by
 * `index_of` also fits the list of files.
 */
#include "platform/catalogue.hpp"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <span>
#include <sstream>

namespace ixla::engine {

namespace fs = std::filesystem;

AssetError::AssetError(const fs::path& file, std::string_view reason)
    : std::runtime_error(file.string() + ": " + std::string(reason)) {}

std::vector<fs::path> Catalogue::locate(const Names& names, std::initializer_list<std::string_view> subfolders,
                                        std::string_view extension) const {
  if (!fs::is_directory(folder)) throw AssetError(folder, "the assets folder is missing");
  std::map<std::string, fs::path, std::less<>> present;
  for (const std::string_view subfolder : subfolders) {
    // With the error code, a subfolder that is not there counts as empty instead of throwing, as
    // the names may all be in another.
    std::error_code unreadable;
    for (const auto& entry : fs::recursive_directory_iterator(folder / subfolder, unreadable)) {
      const fs::path& file = entry.path();
      if (file.extension() != extension) continue;
      const auto [first, isNew] = present.emplace(file.stem().string(), file);
      // Stems must differ across all subfolders: `sounds/a.ogg` and `music/old/a.ogg` clash, even
      // when no name asks for them.
      if (!isNew) throw AssetError(file, "has the same name as " + first->second.string());
    }
  }
  std::vector<fs::path> files;
  for (const std::string_view name : names) {
    const auto found = present.find(name);
    if (found == present.end()) {
      std::string reason = "is missing";
      // Needs at least one subfolder. For `sounds` and `music` the reason reads "is missing, also
      // from music".
      for (const std::string_view other : std::span(subfolders).subspan(1)) (reason += ", also from ") += other;
      throw AssetError((folder / *subfolders.begin() / name) += extension, reason);
    }
    files.push_back(found->second);
  }
  return files;
}

int index_of(const Names& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::ifstream open_asset(const fs::path& file) {
  // On Linux a folder can be opened as a stream, so the kind of file is checked first.
  if (std::error_code unknown; !fs::is_regular_file(file, unknown)) throw AssetError(file, "is missing, or is no file");
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw AssetError(file, "cannot be read");
  return stream;
}

std::string read_asset(const fs::path& file) {
  std::ostringstream bytes;
  bytes << open_asset(file).rdbuf();
  return std::move(bytes).str();
}

fs::path find_assets_folder() {
  const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  const fs::path programFolder = base ? base.get() : ".";
  const fs::path installed = (programFolder / "../share/ixla").lexically_normal();
  // A program in `/usr/bin` looks in `/usr/share/ixla`, unless `assets` lies beside it. When
  // neither exists the answer is still `assets`, and `locate` then throws.
  return fs::exists(programFolder / "assets") || !fs::exists(installed) ? programFolder / "assets" : installed;
}

}  // namespace ixla::engine
