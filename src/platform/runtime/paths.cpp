/*
 * Plans shortest ways over a grid of free and blocked cells, and moves a position along them. A
 * search first turns both points into cells and gives up if either is blocked or the two lie in
 * separate areas. Its main loop never tests for an empty queue, so it depends on that check having
 * passed. Area numbers are filled in on demand by a const method and dropped whenever a cell
 * becomes blocked.
 */
#include "platform/runtime/paths.hpp"

#include <array>
#include <functional>
#include <limits>
#include <queue>
#include <tuple>

namespace ixla {
namespace {

struct Move {
  int dx;
  int dy;
  int cost;
};

// Whole costs in the ratio of a square's side to its diagonal, so that equal ways tie the same on every machine.
constexpr int straight = 169;
constexpr int diagonal = 239;
constexpr std::array<Move, 8> moves{{{1, 0, straight},
                                     {-1, 0, straight},
                                     {0, 1, straight},
                                     {0, -1, straight},
                                     {1, 1, diagonal},
                                     {-1, 1, diagonal},
                                     {1, -1, diagonal},
                                     {-1, -1, diagonal}}};

// The cost if nothing were blocked: for 3 across and 1 down, 169 * 3 + 70 * 1 = 577, which is two
// straight moves and one diagonal. It never exceeds the real cost, which the search needs to find
// a shortest way.
int cost_in_the_open(int dx, int dy) {
  return straight * std::max(abs(dx), abs(dy)) + (diagonal - straight) * std::min(abs(dx), abs(dy));
}

/// Calls `visit(neighbour, cost)` for every cell that one move leads to.
template <class Visit>
void for_each_move(const PathGrid& grid, int columns, int cell, Visit visit) {
  const int column = cell % columns;
  const int row = cell / columns;
  for (const auto [dx, dy, cost] : moves) {
    if (grid.is_blocked(column + dx, row + dy)) continue;
    // A diagonal needs both cells beside it free, or the way would cut a corner.
    if (cost == diagonal && (grid.is_blocked(column + dx, row) || grid.is_blocked(column, row + dy))) continue;
    visit(cell + dy * columns + dx, cost);
  }
}

}  // namespace

Point Path::advance(Point position, double distance) {
  // Each round spends the gap to the next point. From (0, 0) with distance 5 and points (3, 0) and
  // (3, 8), the first gap leaves 2, and a quarter of the second leads to (3, 2). Distance left
  // over at the end is dropped.
  for (; !is_finished(); position = points_[next_++]) {
    const Point target = points_[next_];
    const double gap = point_distance(position.x, position.y, target.x, target.y);
    if (gap > distance) {
      const double share = distance / gap;
      return {position.x + (target.x - position.x) * share, position.y + (target.y - position.y) * share};
    }
    distance -= gap;
  }
  return position;
}

PathGrid::PathGrid(int columns, int rows, int cellSize)
    : columns_(columns), rows_(rows), cellSize_(cellSize), blocked_(static_cast<std::size_t>(columns) * rows) {}

void PathGrid::block(int column, int row) {
  if (is_blocked(column, row)) return;
  blocked_[row * columns_ + column] = true;
  // A new obstacle may split an area, so the old numbers no longer hold.
  areas_.clear();
}

bool PathGrid::is_blocked(int column, int row) const {
  return column < 0 || row < 0 || column >= columns_ || row >= rows_ || blocked_[row * columns_ + column];
}

std::optional<int> PathGrid::free_cell_at(Point point) const {
  // Rounding down keeps a point just left of the grid in column -1, which is blocked; a bare cast
  // would put it in column 0.
  const int column = static_cast<int>(floor(point.x / cellSize_));
  const int row = static_cast<int>(floor(point.y / cellSize_));
  return is_blocked(column, row) ? std::nullopt : std::optional(row * columns_ + column);
}

bool PathGrid::are_connected(int cell, int other) const {
  constexpr int unknown = -1;
  if (areas_.empty()) areas_.assign(blocked_.size(), unknown);
  if (areas_[cell] == unknown) {
    areas_[cell] = cell;
    for (std::vector open{cell}; !open.empty();) {
      const int reached = open.back();
      open.pop_back();
      for_each_move(*this, columns_, reached, [&](int neighbour, int) {
        // Cells are numbered when pushed, so none enters the list twice.
        if (std::exchange(areas_[neighbour], cell) == unknown) open.push_back(neighbour);
      });
    }
  }
  // If the other cell is still unknown, the flood from this one did not reach it, and -1 equals no
  // cell's number.
  return areas_[cell] == areas_[other];
}

std::optional<Path> PathGrid::find_path(Point from, Point to) const {
  const auto start = free_cell_at(from);
  const auto goal = free_cell_at(to);
  if (!start || !goal || !are_connected(*start, *goal)) return std::nullopt;

  // A* from the goal to the start, so that the links it leaves behind point the way to go.
  struct Visit {
    int cost = std::numeric_limits<int>::max();
    int towardsGoal = 0;
  };
  std::vector<Visit> visits(blocked_.size());
  using Candidate = std::tuple<int, int, int>;  // The estimate of the whole way, of its rest, and the cell.
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
  const auto reach = [&](int cell, int cost, int cameFrom) {
    // Only a cheaper way replaces a link. Older candidates for the cell stay queued, but do no
    // harm, as expanding them uses the cell's current cost.
    if (cost >= visits[cell].cost) return;
    visits[cell] = {cost, cameFrom};
    const int rest = cost_in_the_open(cell % columns_ - *start % columns_, cell / columns_ - *start / columns_);
    open.emplace(cost + rest, rest, cell);
  };
  reach(*goal, 0, *goal);
  while (std::get<2>(open.top()) != *start) {
    const int cell = std::get<2>(open.top());
    open.pop();
    for_each_move(*this, columns_, cell,
                  [&](int neighbour, int cost) { reach(neighbour, visits[cell].cost + cost, cell); });
  }

  std::vector<Point> points;
  // Begins after the start's own cell, so nobody is sent back to its centre. The goal's centre
  // gives way to the exact point; if both ends share a cell, that point is the whole path.
  for (int cell = visits[*start].towardsGoal; cell != *goal; cell = visits[cell].towardsGoal) {
    const int row = cell / columns_;
    points.push_back({(cell % columns_ + 0.5) * cellSize_, (row + 0.5) * cellSize_});
  }
  points.push_back(to);
  return Path(std::move(points));
}

}  // namespace ixla
