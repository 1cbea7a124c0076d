/*
 * Measures the step rate and writes it over the picture, with the number of batches in the last
 * frame and in the surfaces drawn into it.
 */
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
  int calls = static_cast<int>(texture->batches.size());
  for (const Texture& source : texture->sources()) calls += draw_calls(source);
  return calls;
}

}  // namespace

void DebugOverlay::draw(const Texture& lastFrame) {
  ++steps_;
  const auto now = std::chrono::steady_clock::now();
  // Averaging over at least half a second keeps the number readable: 30 steps in 0.5 seconds show
  // as 60. Until the first half second has passed it shows 0.
  if (const double seconds = std::chrono::duration<double>(now - countedSince_).count(); seconds >= 0.5) {
    rate_ = round(steps_ / seconds);
    steps_ = 0;
    countedSince_ = now;
  }
  const std::string text =
      std::to_string(rate_) + " steps a second, " + std::to_string(draw_calls(lastFrame)) + " draw calls";
  draw_rectangle_colour(0, 0, string_width(text) + 2, string_height(text) + 2, c_black, c_black, c_black, c_black,
                        false);
  draw_text(2, 2, text);
}

}  // namespace ixla::engine
