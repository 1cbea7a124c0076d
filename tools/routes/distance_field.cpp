/*
 * Spreads outwards from the goals with Dijkstra's algorithm, and so gives each cell the price of
 * its cheapest way to a goal. A survey first sorts the cells by the footing they offer, and the
 * price of a step depends on that footing and on the direction. The search runs backwards: a cell
 * that is newly reached pays for the move from itself towards the goal. All this happens once, in
 * the constructor; lookups only read the finished grid.
 */
#include "routes/distance_field.hpp"

#include <algorithm>
#include <limits>
#include <queue>
#include <tuple>

namespace ixla::routes {
namespace {

constexpr int cellSize = 8;
/// Closed cells can be crossed, at this price, so that a hopeless search still ends up as near as it can.
constexpr float closedCost = 50000;

// In cells.
constexpr int jumpRise = 8;
constexpr int jumpReach = 12;
constexpr int wallReach = 2;

/// What a cell offers to a body in it, from the best to the worst.
enum class Footing { climbable, inReach, emptyAir, closed };

struct Cell {
  int column;
  int row;
};

// Both ends of the box are included, and parts outside the grid are cut off, so callers may pass
// boxes that stick out of the room.
template <class Visit>
void forEachCell(const Box& cells, int columns, int rows, Visit visit) {
  for (int row = std::max(cells.top, 0); row <= std::min(cells.bottom, rows - 1); ++row) {
    for (int column = std::max(cells.left, 0); column <= std::min(cells.right, columns - 1); ++column) {
      visit(Cell{column, row});
    }
  }
}

/// The cells whose middles lie in the box.
Box cellsIn(const Box& box) {
  // The middle of column c is at 8c + 4. A box from 10 to 20 gives columns 1 and 2, with middles
  // at 12 and 20. One from 5 to 10 gives left 1 and right 0, so no cell is visited.
  constexpr int half = cellSize / 2;
  return {(box.left + half - 1) / cellSize, (box.top + half - 1) / cellSize, (box.right - half) / cellSize,
          (box.bottom - half) / cellSize};
}

Grid<Footing> survey(const Course& course, int columns, int rows) {
  Grid<Footing> footing(columns, rows, Footing::emptyAir);
  // Kept apart from the closed cells, because hazards close cells too but give nothing to jump
  // from.
  std::vector<Cell> solids;
  forEachCell({0, 0, columns, rows}, columns, rows, [&](Cell cell) {
    if (course.body->collision_point<obj_par_Solid>((cell.column + 0.5) * cellSize, (cell.row + 0.5) * cellSize,
                                                    true)) {
      solids.push_back(cell);
    }
  });
  const auto close = [&](Cell cell) { footing(cell.column, cell.row) = Footing::closed; };
  std::ranges::for_each(solids, close);
  for (const Box& hazard : course.hazards) forEachCell(cellsIn(hazard), columns, rows, close);

  const auto isOpen = [&](int column, int row) {
    return footing.contains(column, row) && footing(column, row) != Footing::closed;
  };
  const auto improve = [&](const Box& cells, Footing to) {
    forEachCell(cells, columns, rows, [&](Cell cell) {
      Footing& here = footing(cell.column, cell.row);
      // Works because Footing is ordered from best to worst: a cell near several solids keeps the
      // best offer, in whatever order they come.
      if (here != Footing::closed) here = std::min(here, to);
    });
  };
  for (const auto [column, row] : solids) {
    // Walls count only for a body that can roll. A solid that is neither such a wall nor open
    // above offers no footing.
    const bool isWall = course.canRoll && (isOpen(column - 1, row) || isOpen(column + 1, row));
    if (!isWall && !isOpen(column, row - 1)) continue;
    // A solid at column 20, row 30 puts columns 8 to 32 of rows 22 to 30 in reach, and makes
    // columns 18 to 22 of those rows climbable.
    improve({column - jumpReach, row - jumpRise, column + jumpReach, row}, Footing::inReach);
    improve({column - wallReach, row - jumpRise, column + wallReach, row}, Footing::climbable);
  }
  return footing;
}

/// The price of leaving a cell by one of its eight neighbours.
float costOf(Footing footing, int across, int down) {
  if (footing == Footing::closed) return closedCost;
  const float length = across != 0 && down != 0 ? 1.2F * cellSize : cellSize;
  // One cell straight up costs 12 where it is climbable, 32 in reach and 240 in empty air. Going
  // sideways through empty air costs 48, and falling straight down costs 8.
  if (down < 0) return length * (footing == Footing::climbable ? 1.5F : footing == Footing::inReach ? 4 : 30);
  return length * (footing == Footing::emptyAir && down == 0 ? 6 : 1);
}

}  // namespace

// Without goals every distance is 0, so no place is better than another and none is sealed off.
// The extra column and row hold places on the far edges, such as x = 96 in a room 96 wide.
DistanceField::DistanceField(const Course& course)
    : distances(room_width() / cellSize + 1, room_height() / cellSize + 1,
                course.goals.empty() ? 0 : std::numeric_limits<float>::max()) {
  const int columns = distances.columns();
  const int rows = distances.rows();
  const Grid<Footing> footing = survey(course, columns, rows);

  using Entry = std::tuple<float, int, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
  const auto reach = [&](Cell cell, float distance) {
    if (distance >= distances(cell.column, cell.row)) return;
    distances(cell.column, cell.row) = distance;
    frontier.emplace(distance, cell.column, cell.row);
  };
  for (const Trigger& goal : course.goals) {
    forEachCell(cellsIn(goal.area()), columns, rows, [&](Cell cell) { reach(cell, 0); });
  }
  while (!frontier.empty()) {
    const float distance = std::get<0>(frontier.top());
    const int column = std::get<1>(frontier.top());
    const int row = std::get<2>(frontier.top());
    frontier.pop();
    // The queue cannot lower an entry, so a cell is added again when a cheaper way to it turns up.
    // The older, dearer entries are dropped here.
    if (distance > distances(column, row)) continue;
    forEachCell({column - 1, row - 1, column + 1, row + 1}, columns, rows, [&](Cell from) {
      // A diagonal step between two closed cells costs as much as crossing one, or the search
      // would slip through the corner where they touch.
      const bool squeezes =
          footing(from.column, row) == Footing::closed && footing(column, from.row) == Footing::closed;
      const Footing there = squeezes ? Footing::closed : footing(from.column, from.row);
      reach(from, distance + costOf(there, column - from.column, row - from.row));
    });
  }
}

float DistanceField::at(Point place) const {
  // Places outside the room are read from the nearest edge cell.
  return distances(std::clamp(static_cast<int>(place.x) / cellSize, 0, distances.columns() - 1),
                   std::clamp(static_cast<int>(place.y) / cellSize, 0, distances.rows() - 1));
}

// A single closed cell on the way is enough to reach this price. The test relies on open ways
// adding up to less.
bool DistanceField::isSealedOff(Point place) const { return at(place) >= closedCost; }

}  // namespace ixla::routes
