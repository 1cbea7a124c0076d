/*
 * Works over a recorded drawing's quads and batches: one method gathers the textures it reads, the
 * other trims its quads to the uncovered areas.
 */
#include "platform/graphics/drawing.hpp"

#include "platform/graphics/cutting.hpp"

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

void Drawing::cut_to_uncovered() {
  const std::vector<Quad> whole = quads;
  quads.clear();
  // One iterator runs on through all batches, since each owns the next `quads` entries. A quad
  // that meets two areas yields two pieces, so the counts are rewritten.
  for (auto quad = whole.begin(); Batch & batch : batches) {
    const std::size_t before = quads.size();
    for (const auto end = quad + batch.quads; quad != end; ++quad) {
      for (const Area& part : uncovered) {
        if (const auto kept = cut_to_place(*quad, part)) quads.push_back(*kept);
      }
    }
    batch.quads = static_cast<int>(quads.size() - before);
  }
}

}  // namespace ixla::engine
