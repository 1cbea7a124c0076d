#pragma once

#include <string_view>
#include <vector>

#include "resources/resources.hpp"

namespace ixla {

/// A column of labels, one of which is selected.
struct MenuList {
  std::vector<std::string_view> labels;
  Point position{240, 213};  ///< The centre line, and the top of the first label.
  double pitch = 20;
  /// The size of the selection bar and of what the pointer can hit: 1 in overlays, 2 in the menu rooms.
  double scale = 1;
  int spos = 0;  ///< The selected row.

  int count() const { return static_cast<int>(labels.size()); }
  double rowTop(int row) const { return position.y + row * pitch; }

  /// Moves the selection up (-1) or down (1), with its sound. Tells whether it moved.
  bool move(int way);
  /// Selects the row under the point, silently. Tells whether there is one.
  bool selectAt(Point point);

  /// Centred, in the current font. It leaves the alignment centred.
  void drawLabels(Colour top, Colour bottom) const;
  void drawBar(Sprite bar, double frame) const;
};

}  // namespace ixla
