#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace ixla::playthrough {

/// Runs `work` on a copy of the whole running game, in a process of its own, and returns its answer. Nothing else that
/// the copy does has any effect, its saves included. Throws a std::runtime_error if the copy crashes.
std::string bytesFromCopy(const std::function<std::string()>& work);

template <class Item, class Work>
std::vector<Item> inCopy(Work work) {
  static_assert(std::is_trivially_copyable_v<Item>);
  const std::string bytes = bytesFromCopy([&] {
    const std::vector<Item> items = work();
    return std::string(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(Item));
  });
  std::vector<Item> items(bytes.size() / sizeof(Item));
  bytes.copy(reinterpret_cast<char*>(items.data()), bytes.size());
  return items;
}

}  // namespace ixla::playthrough
