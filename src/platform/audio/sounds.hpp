#pragma once

#include <filesystem>
#include <vector>

#include "platform/catalogue.hpp"
#include "platform/resource.hpp"

namespace ixla::engine {

struct SoundFile {
  std::filesystem::path path;
  double seconds = 0;
  bool isStereo = false;

  /// Music and other long sounds are decoded as they play; short ones once, and kept.
  bool is_streamed() const { return isStereo || seconds > 5; }
};

/// The effects and the music, found and checked but not decoded.
class Sounds {
 public:
  /// Throws an AssetError when a file is missing, damaged or cut short.
  explicit Sounds(const Catalogue& catalogue);

  const SoundFile& operator[](Sound sound) const { return files_[sound.index]; }
  const std::vector<SoundFile>& files() const { return files_; }

 private:
  std::vector<SoundFile> files_;
};

}  // namespace ixla::engine
