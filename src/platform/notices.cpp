#include "platform/notices.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/draw.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/graphics/text.hpp"
#include "platform/runtime/clock.hpp"

namespace ixla::engine {
namespace {

constexpr double microseconds = 1e6;

// A dark band along the top of the picture, clear of the middle where the player is kept, and of the bottom where the
// story's words are.
constexpr double top = 6;
constexpr double margin_x = 8;
/// Between a band and the sides of the picture, where a notice is wrapped to fit.
constexpr double side = 8;
constexpr double margin_y = 4;
constexpr double gap = 3;
constexpr double band_alpha = 0.8;
constexpr Colour lettering = make_colour_rgb(255, 214, 92);

/// The notice as text that shows it as written, since # breaks a line of text.
std::string escaped(const std::string& text) {
  std::string written;
  for (const char letter : text) {
    if (letter == '#') written += '\\';
    written += letter;
  }
  return written;
}

}  // namespace

void show_player(std::string notice) {
  if (Notices* notices = Notices::find()) notices->post(std::move(notice));
}

void Notices::post(std::string notice) {
  // In capitals, as the game's own titles are written.
  std::ranges::transform(notice, notice.begin(),
                         [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
  std::erase_if(notices_, [&](const Notice& shown) { return shown.text == notice; });
  notices_.push_back({std::move(notice), clock_.now() + shown_seconds * microseconds});
  if (std::ssize(notices_) > most_shown) notices_.erase(notices_.begin());
}

std::vector<std::string> Notices::shown() const {
  std::vector<std::string> texts;
  for (const Notice& notice : notices_) {
    if (notice.until > clock_.now()) texts.push_back(notice.text);
  }
  return texts;
}

void Notices::draw(Font font, int width) const {
  draw_set_font(font);
  draw_set_halign(fa_center);
  const Typeface& typeface = Graphics::current().typeface();
  const int limit = static_cast<int>(width - 2 * (margin_x + side));
  double y = top;
  for (const std::string& notice : shown()) {
    const std::string text = escaped(notice);
    const std::vector<std::string> lines = typeface.lines(text, limit);
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, typeface.width(line));
    const double halfWidth = widest / 2.0 + margin_x;
    const double height = static_cast<double>(std::ssize(lines) * typeface.line_height()) + 2 * margin_y;
    draw_set_colour(c_black);
    draw_set_alpha(band_alpha);
    draw_rectangle(width / 2.0 - halfWidth, y, width / 2.0 + halfWidth - 1, y + height - 1, false);
    draw_set_alpha(1);
    draw_set_colour(lettering);
    draw_text_ext(width / 2.0, y + margin_y, text, -1, limit);
    y += height + gap;
  }
}

}  // namespace ixla::engine
