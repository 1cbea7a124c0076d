#pragma once

#include <toml++/toml.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace ixla::engine {

// Strict reading of the assets' descriptions: whatever is wrong throws an AssetError with the file and the line.

toml::table read_toml(const std::filesystem::path& file);

[[noreturn]] void reject(const toml::node& where, const std::string& reason);
void reject_unknown_keys(const toml::table& table, std::initializer_list<std::string_view> known);

const toml::node& required(const toml::table& table, std::string_view key);
const toml::table& as_table(const toml::node& node);
const toml::array& as_array(const toml::node& node);
const std::string& as_text(const toml::node& node);
bool as_flag(const toml::node& node);

/// No size, place or count in an asset is larger than this.
inline constexpr int largest_number = 16384;

double as_real(const toml::node& node);
int as_whole(const toml::node& node, int lowest = -largest_number, int highest = largest_number);

template <std::size_t count>
std::array<int, count> as_wholes(const toml::node& node, int lowest = -largest_number, int highest = largest_number) {
  const toml::array& list = as_array(node);
  if (list.size() != count) reject(node, "expected " + std::to_string(count) + " numbers");
  std::array<int, count> numbers{};
  for (std::size_t i = 0; i < count; ++i) numbers[i] = as_whole(list[i], lowest, highest);
  return numbers;
}

}  // namespace ixla::engine
