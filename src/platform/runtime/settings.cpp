/*
 * Hands out a room's settings by key and erases each entry that fits, so the rest can be reported;
 * if a key occurs twice, the last fitting value wins.
 */
#include "platform/runtime/settings.hpp"

namespace ixla {

void Settings::read(std::string_view key, int& value, int lowest, int highest) {
  std::erase_if(unread_, [&](const Entry& entry) {
    const bool fits = entry.key == key && !entry.room && entry.number >= lowest && entry.number <= highest;
    if (fits) value = entry.number;
    return fits;
  });
}

void Settings::read(std::string_view key, Room& value) {
  std::erase_if(unread_, [&](const Entry& entry) {
    const bool fits = entry.key == key && entry.room;
    if (fits) value = entry.room;
    return fits;
  });
}

}  // namespace ixla
