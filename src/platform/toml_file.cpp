/*
 * Parses a TOML asset and hands out its values once their type and range have been checked. A
 * failed check ends in the one helper that throws, with the line number put before the reason. A
 * caller reads the table first, then looks nodes up in it and converts them. The nodes, lists and
 * texts returned are references into that table, so it must outlive them.
 */
#include "platform/toml_file.hpp"

#include <algorithm>
#include <cmath>

#include "platform/catalogue.hpp"

namespace ixla::engine {
namespace {

[[noreturn]] void reject(const toml::source_region& where, std::string_view reason) {
  // The path is a shared pointer that may be null, and the file is then named as an empty text.
  throw AssetError(where.path ? *where.path : "",
                   "line " + std::to_string(where.begin.line) + ": " + std::string(reason));
}

}  // namespace

toml::table read_toml(const std::filesystem::path& file) {
  try {
    return toml::parse(read_asset(file), file.string());
  } catch (const toml::parse_error& error) {
    reject(error.source(), error.description());
  }
}

void reject(const toml::node& where, const std::string& reason) { reject(where.source(), reason); }

void reject_unknown_keys(const toml::table& table, std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : table) {
    if (std::ranges::count(known, key.str()) == 0) reject(value, "unknown key " + std::string(key.str()));
  }
}

const toml::node& required(const toml::table& table, std::string_view key) {
  // A missing key has no place of its own, so the line reported is that of the table.
  if (!table.contains(key)) reject(table, std::string(key) + " is missing");
  return table.at(key);
}

const toml::table& as_table(const toml::node& node) {
  if (!node.is_table()) reject(node, "expected a table");
  return *node.as_table();
}

const toml::array& as_array(const toml::node& node) {
  if (!node.is_array()) reject(node, "expected a list");
  return *node.as_array();
}

const std::string& as_text(const toml::node& node) {
  if (!node.is_string()) reject(node, "expected a text");
  return node.as_string()->get();
}

bool as_flag(const toml::node& node) {
  if (!node.is_boolean()) reject(node, "expected true or false");
  return node.as_boolean()->get();
}

double as_real(const toml::node& node) {
  const double number = node.value_or<double>(NAN);
  // Written as a negation because NaN, which stands in for a node that is no number, fails every
  // comparison and must be rejected too.
  if (!(std::abs(number) <= largest_number)) reject(node, "expected a number of a sensible size");
  return number;
}

int as_whole(const toml::node& node, int lowest, int highest) {
  // The exact form does not convert, so 3.0 is refused where 3 is taken. The bounds are compared
  // in 64 bits, before the cast to int could lose anything.
  const auto number = node.value_exact<std::int64_t>();
  if (!number || *number < lowest || *number > highest) {
    reject(node, "expected a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest));
  }
  return static_cast<int>(*number);
}

}  // namespace ixla::engine
