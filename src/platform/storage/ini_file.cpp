#include <algorithm>
#include <sstream>

#include "platform/runtime/strings.hpp"
#include "platform/storage/files.hpp"

namespace ixla {
namespace {

// Whatever a damaged file holds, what is kept of it is small enough to be saved and read again.
constexpr std::size_t longest_line = 128;
constexpr std::size_t most_entries = 500;

constexpr std::string_view line_end = "\r\n";
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

bool is_legible(std::string_view line) {
  return line.size() <= longest_line &&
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

}  // namespace

IniFile::IniFile(std::string name) : name_(std::move(name)) {
  std::string text = file_text_read(name_).value_or("");
  if (text.starts_with(byte_order_mark)) text.erase(0, byte_order_mark.size());
  std::istringstream lines(text);
  std::string section;
  for (std::string rawLine; entries_.size() < most_entries && std::getline(lines, rawLine);) {
    const std::string_view line = trimmed(rawLine);
    if (!is_legible(line)) continue;
    // Keys under a damaged heading must not be taken for those of the section before it.
    if (line.starts_with('[')) section = enclosed(line, '[', ']').value_or("");
    const std::size_t equals = line.find('=');
    if (section.empty() || line.starts_with('[') || equals == std::string_view::npos) continue;
    if (const auto value = value_in(trimmed(line.substr(equals + 1)))) {
      entries_.push_back({section, std::string(trimmed(line.substr(0, equals))), std::string(*value)});
    }
  }
}

std::optional<std::string> IniFile::read_string(std::string_view section, std::string_view key) const {
  const auto entry = find_entry(entries_, section, key);
  if (entry == entries_.end()) return std::nullopt;
  return entry->value;
}

std::optional<double> IniFile::read_real(std::string_view section, std::string_view key) const {
  return real(read_string(section, key).value_or(""));
}

void IniFile::write_string(std::string_view section, std::string_view key, std::string_view value) {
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

bool IniFile::save() const {
  std::vector<Entry> entries = entries_;
  if (entries.size() > most_entries) {
    std::ranges::stable_sort(entries, std::greater(), &Entry::isChanged);
    entries.resize(most_entries);
  }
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
  return file_text_write(name_, text.str());
}

}  // namespace ixla
