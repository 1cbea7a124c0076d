#include "platform/graphics/debug_overlay.hpp"

#include <string>

#include "platform/graphics/draw.hpp"
#include "platform/graphics/drawing.hpp"
#include "platform/graphics/text.hpp"
#include "platform/runtime/numbers.hpp"

namespace ixla::engine {
namespace {

int draw_calls(const Texture& texture) {
  if (!texture) return 0;
  int calls = 0;
  for (const Batch& batch : texture->batches) {
    calls += 1 + draw_calls(batch.source.surface);
    if (!batch.shader) continue;
    for (const auto& [name, sampled] : batch.shader->samplers) calls += draw_calls(sampled);
  }
  return calls;
}

}  // namespace

void DebugOverlay::draw(const Texture& lastFrame) {
  ++steps_;
  const auto now = std::chrono::steady_clock::now();
  if (const double seconds = std::chrono::duration<double>(now - counted_since_).count(); seconds >= 0.5) {
    rate_ = round(steps_ / seconds);
    steps_ = 0;
    counted_since_ = now;
  }
  const std::string text =
      std::to_string(rate_) + " steps a second, " + std::to_string(draw_calls(lastFrame)) + " draw calls";
  draw_rectangle_colour(0, 0, string_width(text) + 2, string_height(text) + 2, c_black, c_black, c_black, c_black,
                        false);
  draw_text(2, 2, text);
}

}  // namespace ixla::engine
