#pragma once

#include <string_view>

namespace ixla {

/// Adds a line to the table that ends the run.
void noteFigure(std::string_view measure, double figure, std::string_view unit, std::string_view goal);
void printFigures();

}  // namespace ixla
