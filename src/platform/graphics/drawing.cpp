#include "platform/graphics/drawing.hpp"

namespace ixla::engine {

std::vector<Texture> Drawing::sources() const {
  std::vector<Texture> found;
  for (const Batch& batch : batches) {
    if (batch.source.surface) found.push_back(batch.source.surface);
    if (!batch.shader) continue;
    for (const auto& [name, sampled] : batch.shader->samplers) {
      if (sampled) found.push_back(sampled);
    }
  }
  return found;
}

}  // namespace ixla::engine
