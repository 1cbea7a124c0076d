/*
 * Turns a cell's eight neighbours into the index of a picture in a tile set. The neighbours are
 * gathered as bits, from a tile layer or from a path grid, loose corners are dropped, and the rest
 * is looked up in the shape table. Straight edges may then be swapped for a variant by chance, so
 * two calls for the same cell can differ.
 */
#include "world/autotile.hpp"

#include "world/grid_setup.hpp"
#include "world/materials.hpp"

namespace ixla {
namespace {

constexpr unsigned sides = N | E | S | W;

// clang-format off
/// The filled neighbours of each style, in the order of a material's tile set.
constexpr std::array<unsigned, 47> shapes{
    N, E, S, W,
    N|E, E|S, S|W, N|W,
    N|E|NE, E|S|SE, S|W|SW, N|W|NW,
    N|E|S, E|S|W, N|S|W, N|E|W,
    N|E|S|NE, N|E|S|SE, N|E|S|NE|SE,
    E|S|W|SE, E|S|W|SW, E|S|W|SE|SW,
    N|S|W|SW, N|S|W|NW, N|S|W|SW|NW,
    N|E|W|NE, N|E|W|NW, N|E|W|NE|NW,
    sides, sides|NE, sides|SE, sides|SW, sides|NW,
    sides|NE|SE, sides|SE|SW, sides|SW|NW, sides|NE|NW, sides|NE|SW, sides|SE|NW,
    sides|NE|SE|SW, sides|NE|SE|NW, sides|NE|SW|NW, sides|SE|SW|NW, sides|NE|SE|SW|NW,
    0, N|S, E|W};
// clang-format on

/// Floor, ceiling and the two wall faces. Each has three variants, which follow the shapes in this order.
constexpr std::array straightEdges{21, 27, 24, 18};

// About one straight edge in four stays plain. For style 24, third in `straightEdges`, `first` is
// 47 + 3 * 2 = 53, so the pick is 53 to 55. The enclosed style 43 is never varied, so callers can
// compare with it.
int varied(int style) {
  const auto edge = std::ranges::find(straightEdges, style);
  if (edge == straightEdges.end() || random(4) > 3) return style;
  const int first = static_cast<int>(shapes.size() + 3 * (edge - straightEdges.begin()));
  return irandom_range(first, first + 2);
}

template <class IsFilled>
int styleAmong(IsFilled isFilled) {
  const auto filled = [&](Neighbour neighbour, int dx, int dy) { return isFilled(dx, dy) ? neighbour : 0U; };
  return varied(styleOfShape(filled(N, 0, -1) | filled(E, 1, 0) | filled(S, 0, 1) | filled(W, -1, 0) |
                             filled(NE, 1, -1) | filled(SE, 1, 1) | filled(SW, -1, 1) | filled(NW, -1, -1)));
}

}  // namespace

int styleOfShape(unsigned neighbours) {
  for (const unsigned corner : {NE | N | E, SE | S | E, SW | S | W, NW | N | W}) {
    // Keeping `sides` in the mask clears the corner bit alone. With N and NE filled, 17 becomes 1,
    // which is shape 0.
    if ((neighbours & corner) != corner) neighbours &= ~corner | sides;
  }
  // After the loop only the 47 listed combinations can occur, so the search always finds one.
  return static_cast<int>(std::ranges::find(shapes, neighbours) - shapes.begin());
}

int scr_autotile(int depth, int cx, int cy) {
  return styleAmong([&](int dx, int dy) {
    const int x = (cx + dx) * tile_size;
    const int y = (cy + dy) * tile_size;
    // The far edges count only when looking that way, so the cells above and below one that itself
    // overhangs the right edge are still looked up.
    const bool beyondEdge =
        x < 0 || y < 0 || (dx > 0 && x + tile_size > room_width()) || (dy > 0 && y + tile_size > room_height());
    return beyondEdge || scr_tileCheckCell(depth, x, y);
  });
}

void scr_MP2tileStyles(const PathGrid& paths, Grid<int>& styles, int cx, int cy) {
  if (!styles.contains(cx, cy)) return;
  styles(cx, cy) = styleAmong([&](int dx, int dy) { return scr_MPGridCheckCell(paths, cx + dx, cy + dy); });
}

void scr_autotile_BGRandom(const Tile& tile) {
  Tile wall = tile;
  wall.top = choose({0, 1, 2, 4, 5, 6}) * tile_size;
  wall.left = irandom_range(5, 7) * tile_size;
  tile_add(wall);
}

}  // namespace ixla
