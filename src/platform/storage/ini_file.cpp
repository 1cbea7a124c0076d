#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <sstream>
#include <tuple>
#include <utility>

#include "platform/runtime/strings.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/storage.hpp"

namespace ixla {
namespace {

// Whatever a damaged file holds, what is kept of it is small enough to be saved and read again.
constexpr std::size_t longest_line = 128;
constexpr std::size_t most_entries = 500;
/// What the entries of a file may cost in memory, in all; a file that holds more is read only so far.
constexpr std::size_t most_entry_memory = 16 * 1024 * 1024;

constexpr std::string_view line_end = "\r\n";
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16_little_endian_mark = "\xFF\xFE";
constexpr std::string_view utf16_big_endian_mark = "\xFE\xFF";

void append_utf8(std::string& text, char32_t code) {
  const auto byte = [&](char32_t bits) { text += static_cast<char>(bits); };
  if (code < 0x80) {
    byte(code);
  } else if (code < 0x800) {
    byte(0xC0 | code >> 6);
    byte(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    byte(0xE0 | code >> 12);
    byte(0x80 | (code >> 6 & 0x3F));
    byte(0x80 | (code & 0x3F));
  } else {
    byte(0xF0 | code >> 18);
    byte(0x80 | (code >> 12 & 0x3F));
    byte(0x80 | (code >> 6 & 0x3F));
    byte(0x80 | (code & 0x3F));
  }
}

/// A player's editor may save the file as UTF-16. What is no UTF-16 becomes a control character, so that its line is
/// passed over as damaged.
std::string utf8_of_utf16(std::string_view bytes, bool isBigEndian) {
  const auto unit = [&](std::size_t at) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return isBigEndian ? first << 8 | second : second << 8 | first;
  };
  const auto isHalf = [](char32_t code, char32_t first) { return code >= first && code < first + 0x400; };
  std::string text;
  for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
    char32_t code = unit(at);
    if (isHalf(code, 0xD800) && at + 3 < bytes.size() && isHalf(unit(at + 2), 0xDC00)) {
      code = 0x10000 + ((code - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
      at += 2;
    } else if (isHalf(code, 0xD800) || isHalf(code, 0xDC00)) {
      code = 0;
    }
    append_utf8(text, code);
  }
  if (bytes.size() % 2 != 0) text += '\0';
  return text;
}

/// The file's text as UTF-8, whichever of the usual marks it begins with.
std::string decoded(std::string text) {
  if (text.starts_with(byte_order_mark)) return std::move(text.erase(0, byte_order_mark.size()));
  for (const auto mark : {utf16_little_endian_mark, utf16_big_endian_mark}) {
    if (text.starts_with(mark)) return utf8_of_utf16(std::string_view(text).substr(2), mark == utf16_big_endian_mark);
  }
  return text;
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

/// Short enough, allowing for `slack` more letters, and free of control characters.
bool is_legible(std::string_view line, std::size_t slack = 0) {
  return line.size() <= longest_line + slack &&
         std::ranges::none_of(line, [](unsigned char letter) { return letter < ' ' && letter != '\t'; });
}

/// What stands between the two marks, or nothing when either is missing.
std::optional<std::string_view> enclosed(std::string_view text, char open, char close) {
  if (text.size() < 2 || text.front() != open || text.back() != close) return std::nullopt;
  return text.substr(1, text.size() - 2);
}

/// A value needs no quotes, but one that lacks only its closing quote was cut short.
std::optional<std::string_view> value_in(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return text.starts_with('"') ? enclosed(text, '"', '"') : text;
}

auto find_entry(auto& entries, std::string_view section, std::string_view key) {
  return std::ranges::find_if(entries, [&](const auto& entry) { return entry.section == section && entry.key == key; });
}

/// Hands each sound entry of the text to `take`, in order, until it answers false. Tells whether a line was passed
/// over as damaged, or `take` stopped the reading.
bool read_entries(std::string_view text, const auto& take) {
  std::string_view section;
  bool isDamaged = false;
  // A line costs only itself, whether it ends in CR, LF or both.
  for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    end = std::min(text.find_first_of(line_end, start), text.size());
    const std::string_view line = trimmed(text.substr(start, end - start));
    if (line.empty()) continue;
    if (line.starts_with('[')) {
      // Keys under a damaged heading must not be taken for those of the section before it.
      section = is_legible(line) ? enclosed(line, '[', ']').value_or("") : "";
      isDamaged |= section.empty();
      continue;
    }
    // An entry is measured without the quotes that saving puts round its value, so that what is kept reads again.
    const std::size_t equals = is_legible(line, 2) ? line.find('=') : std::string_view::npos;
    const std::string_view key = trimmed(line.substr(0, equals));
    const auto value = equals != std::string_view::npos ? value_in(trimmed(line.substr(equals + 1))) : std::nullopt;
    if (section.empty() || key.empty() || !value || key.size() + 1 + value->size() > longest_line) {
      isDamaged = true;
    } else if (!take(section, key, *value)) {
      return true;
    }
  }
  return isDamaged;
}

/// What an entry costs in memory: itself twice over, for the room that its list grows into, and its texts' letters
/// where they do not fit in it.
std::size_t memory_of(const auto& entry) {
  const auto outside = [](const std::string& text) {
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
  };
  return 2 * sizeof(entry) + outside(entry.section) + outside(entry.key) + outside(entry.value);
}

}  // namespace

IniFile::IniFile(std::string name) : name_(std::move(name)) {
  const std::string text = decoded(file_text_read(name_).value_or(""));
  std::size_t memory = 0;
  isToBeKept_ = read_entries(text, [&](std::string_view section, std::string_view key, std::string_view value) {
    Entry entry{std::string(section), std::string(key), std::string(value)};
    if ((memory += memory_of(entry)) > most_entry_memory) return false;
    entries_.push_back(std::move(entry));
    return true;
  });
  if (isToBeKept_) engine::Storage::current().keep_beside(name_, engine::Storage::Loss::unread);
}

std::optional<std::string> IniFile::read_string(std::string_view section, std::string_view key) const {
  sectionsInUse_.emplace(section);
  const auto entry = find_entry(entries_, section, key);
  if (entry == entries_.end()) return std::nullopt;
  return entry->value;
}

std::optional<double> IniFile::read_real(std::string_view section, std::string_view key) const {
  const auto value = read_string(section, key);
  if (!is_real(value.value_or(""))) mark_damaged(section, key);
  return real(value.value_or(""));
}

void IniFile::mark_damaged(std::string_view section, std::string_view key) const {
  const auto entry = find_entry(entries_, section, key);
  if (entry != entries_.end() && !isHeldByACopy({*entry})) {
    engine::Storage::current().keep_beside(name_, engine::Storage::Loss::unread);
  }
}

void IniFile::write_string(std::string_view section, std::string_view key, std::string_view value) {
  sectionsInUse_.emplace(section);
  if (const auto entry = find_entry(entries_, section, key); entry != entries_.end()) {
    entry->value = value;
    entry->isChanged = true;
  } else {
    entries_.push_back({std::string(section), std::string(key), std::string(value), true});
  }
}

void IniFile::write_real(std::string_view section, std::string_view key, double value) {
  write_string(section, key, std::to_string(value));
}

bool IniFile::save() {
  if (entries_.size() > most_entries) {
    // A file kept small keeps all that the game wrote, then what else lies in the sections it uses, then the rest, each
    // in the order of the file. All of it lies beside it.
    const auto rank = [&](const Entry& entry) {
      return entry.isChanged ? 0 : sectionsInUse_.contains(entry.section) ? 1 : 2;
    };
    std::array<std::size_t, 3> room{};
    for (const Entry& entry : entries_) ++room.at(rank(entry));
    std::size_t left = most_entries - std::min(most_entries, room[0]);
    for (std::size_t& kept : std::span(room).subspan(1)) {
      kept = std::min(kept, left);
      left -= kept;
    }
    std::vector<Entry> cut;
    std::erase_if(entries_, [&](const Entry& entry) {
      std::size_t& kept = room.at(rank(entry));
      if (kept > 0) {
        --kept;
        return false;
      }
      cut.push_back(entry);
      return true;
    });
    entries_.shrink_to_fit();
    // What was cut from the file as read lies beside it already when that is kept, and may from an earlier save.
    if (!cut.empty() && !isToBeKept_ && !isKept_ && !isHeldByACopy(cut)) {
      isToBeKept_ = true;
      engine::Storage::current().keep_beside(name_, engine::Storage::Loss::cut);
    }
  }
  std::vector<Entry> entries = entries_;
  const auto firstMention = [&](const Entry& entry) {
    return std::ranges::find(entries_, entry.section, &Entry::section);
  };
  std::ranges::stable_sort(entries, {}, firstMention);
  std::ostringstream text;
  std::string_view section;
  for (const Entry& entry : entries) {
    if (entry.section != section) text << '[' << entry.section << ']' << line_end;
    section = entry.section;
    text << entry.key << "=\"" << entry.value << '"' << line_end;
  }
  if (!file_text_write(name_, text.str())) return false;
  isKept_ |= std::exchange(isToBeKept_, false);
  return true;
}

bool IniFile::isHeldByACopy(const std::vector<Entry>& cut) const {
  using Fields = std::tuple<std::string_view, std::string_view, std::string_view>;
  return engine::Storage::current().is_kept(name_, [&](std::string copy) {
    std::set<Fields> missing;
    for (const Entry& entry : cut) missing.emplace(entry.section, entry.key, entry.value);
    read_entries(decoded(std::move(copy)), [&](auto section, auto key, auto value) {
      missing.erase({section, key, value});
      return !missing.empty();
    });
    return missing.empty();
  });
}

}  // namespace ixla
