#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/resource.hpp"

namespace ixla {

/// The values that a room's file gives one placed instance. Reading a key that is not given changes nothing; a value
/// of the wrong kind, out of range or never read is refused when the assets are loaded.
class Settings {
 public:
  struct Entry {
    std::string key;
    int number = 0;
    Room room;  ///< Set when the value is a room's name.
  };

  explicit Settings(std::vector<Entry> entries) : unread_(std::move(entries)) {}

  void read(std::string_view key, int& value, int lowest, int highest);
  void read(std::string_view key, Room& value);

  /// What no `read` has accepted.
  const std::vector<Entry>& unread() const { return unread_; }

 private:
  std::vector<Entry> unread_;
};

}  // namespace ixla
