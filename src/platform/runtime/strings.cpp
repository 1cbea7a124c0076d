/*
 * Converts between numbers and text without regard to the locale.
 */
#include "platform/runtime/strings.hpp"

#include <charconv>
#include <cmath>

namespace ixla {

std::string string(double value) {
  // Room for the largest double, which has 309 digits before the point, with sign and decimals.
  char digits[400];
  const int decimals = value == std::floor(value) ? 0 : 2;
  // Adding zero turns -0 into 0.
  return {digits, std::to_chars(digits, std::end(digits), value + 0.0, std::chars_format::fixed, decimals).ptr};
}

std::optional<double> real(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  double value = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parser also accepts "inf" and "nan", so finiteness is tested apart. Text after the number
  // is ignored: "12abc" gives 12.
  if (read.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool is_real(std::string_view text) {
  double value = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
  return read.ec == std::errc() && read.ptr == text.data() + text.size() && std::isfinite(value);
}

}  // namespace ixla
