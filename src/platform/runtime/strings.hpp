#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ixla {

/// A whole number as its digits, any other with two decimals.
std::string string(double value);

/// The decimal number that the text begins with, if any.
std::optional<double> real(std::string_view text);
/// Whether the text is a decimal number and nothing else, as `string` and `IniFile::write_real` write them.
bool is_real(std::string_view text);

/// Writes a line to the debug output.
void show_debug_message(std::string_view line);

}  // namespace ixla
