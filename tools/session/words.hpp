#pragma once

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/runtime/numbers.hpp"
#include "platform/runtime/object_type.hpp"

namespace ixla {

// Things as replays, command lines and reports spell them.

std::string nameOf(Room room);
std::string nameOf(Point place);

// These throw a std::runtime_error when the word is no such thing.

Room roomNamed(std::string_view name);
const ObjectType& objectNamed(std::string_view name);

template <class Number>
Number numberIn(const std::string& word, Number lowest = 0, Number highest = std::numeric_limits<Number>::max()) {
  Number value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !(value >= lowest && value <= highest)) {
    throw std::runtime_error("unfit number " + word);
  }
  return value;
}

}  // namespace ixla
