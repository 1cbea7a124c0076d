#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace ixla {

namespace engine {
class Mixer;
}

/// What the mixer plays, written as a 16-bit stereo WAV file at the mixer's rate.
class SoundRecording {
 public:
  /// Throws a std::runtime_error when the file cannot be written.
  explicit SoundRecording(const std::filesystem::path& file);

  /// Takes what the mixer plays until the next step of the room. The mixer must play into loopback.
  void listen(engine::Mixer& mixer);
  /// Puts the length into the header and closes the file. Throws a std::runtime_error unless all of it was written,
  /// also when a write failed before.
  void finish();

 private:
  void check() const;

  std::filesystem::path path_;
  std::ofstream out_;
  std::uint32_t bytes_ = 0;  ///< Of sound, after the header.
};

}  // namespace ixla
