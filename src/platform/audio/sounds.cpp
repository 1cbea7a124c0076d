/*
 * Finds and checks the file of each sound in the catalogue, keeping the catalogue's order so that
 * a Sound's index leads to its file.
 */
#include "platform/audio/sounds.hpp"

#include "platform/audio/ogg_reader.hpp"

namespace ixla::engine {

Sounds::Sounds(const Catalogue& catalogue) {
  for (const std::filesystem::path& file : catalogue.locate(catalogue.sounds, {"sounds", "music"}, ".ogg")) {
    check_ogg_pages(file);
    const OggReader reader(file);
    files_.push_back({file, static_cast<double>(reader.frames()) / reader.rate(), reader.channels() == 2});
  }
}

}  // namespace ixla::engine
