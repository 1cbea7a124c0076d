/*
 * Collects figures as finished lines of text and prints them below a header when asked. Both go
 * through writeLine, which keeps the columns aligned.
 */
#include "bench/figures.hpp"

#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace ixla {
namespace {

constexpr int measureWidth = 52;
constexpr int figureWidth = 8;
constexpr int unitWidth = 10;

std::ostringstream table;

void writeLine(std::ostream& out, std::string_view measure, auto figure, std::string_view unit, std::string_view goal) {
  out << std::left << std::setw(measureWidth) << measure << std::right << std::setw(figureWidth) << std::setprecision(4)
      << figure << ' ' << std::left << std::setw(unitWidth) << unit << goal << '\n';
}

}  // namespace

void noteFigure(std::string_view measure, double figure, std::string_view unit, std::string_view goal) {
  // Rounds to three decimals before the stream's four significant digits apply: 0.01236 shows as
  // 0.012.
  writeLine(table, measure, std::round(figure * 1000) / 1000, unit, goal);
}

void printFigures() {
  std::cout << '\n';
  writeLine(std::cout, "measure", "figure", "", "goal");
  std::cout << table.str();
}

}  // namespace ixla
