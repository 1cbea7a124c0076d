#pragma once

#include <filesystem>
#include <initializer_list>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ixla::engine {

/// An asset is missing or damaged. The message names the file and the reason.
class AssetError : public std::runtime_error {
 public:
  AssetError(const std::filesystem::path& file, std::string_view reason);
};

using Names = std::vector<std::string_view>;

/// What a game loads. A resource's id is the place of its name in its list.
struct Catalogue {
  std::filesystem::path folder;
  Names sprites;
  Names backgrounds;
  Names fonts;
  Names shaders;
  Names sounds;
  Names rooms;

  /// The file of each name, searched at any depth in `subfolders`. Throws when one is missing or there twice.
  std::vector<std::filesystem::path> locate(const Names& names, std::initializer_list<std::string_view> subfolders,
                                            std::string_view extension) const;
};

/// The place of `name` in `names`, or -1.
int index_of(const Names& names, std::string_view name);

// These two throw when the file cannot be read.
std::ifstream open_asset(const std::filesystem::path& file);
std::string read_asset(const std::filesystem::path& file);

/// The assets beside the running program, or else those installed with it.
std::filesystem::path find_assets_folder();

}  // namespace ixla::engine
