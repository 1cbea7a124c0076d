#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "resources/resources.hpp"

namespace ixla {

/// Texts shown one after another. They must outlive whatever types them.
using Pages = std::span<const std::string_view>;

/// Reveals pages of text letter by letter, at its owner's pace. A line break counts as a letter.
class Typewriter {
 public:
  Typewriter() = default;
  explicit Typewriter(Pages texts, int firstPage = 0) : pages(texts), current(firstPage) {}

  /// Adds a letter, unless the page is complete. Tells whether it did.
  bool type();
  /// Starts the next page from its first letter, however much of this one was typed.
  void turnPage();

  int page() const { return current; }
  /// Whether it has gone past the last page, or come to an empty one.
  bool hasEnded() const { return text().empty(); }
  std::string_view typed() const { return text().substr(0, typed_letters); }

  /// In the current font, colour and alignment.
  void draw(double x, double y, int wrapWidth, int lineSpacing = 14) const;

 private:
  std::string_view text() const;

  Pages pages;
  int current = 0;
  std::size_t typed_letters = 0;
};

/// The sign that a page can be turned.
class NextIcon {
 public:
  /// Call it once a step.
  void fadeIn();
  void hide() { nxtBtnAlpha = 0; }
  void draw(double x, double y) const;

 private:
  double nxtBtnAlpha = 0;
};

}  // namespace ixla
