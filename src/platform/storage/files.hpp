#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ixla {

// Files are named plainly and lie in the player's save folder. A write replaces the file whole or not at all; one that
// fails returns false, and the first to fail in each spell of failures says so on standard error.

bool file_exists(std::string_view name);
std::optional<std::string> file_text_read(std::string_view name);
bool file_text_write(std::string_view name, std::string_view text);

/// An ini file, read when it is opened and stored by `save`. A missing file is empty; damaged lines are passed over.
/// Lines may end in CR, LF or both, and the text may be UTF-8 or UTF-16 with its mark. What it holds costs bounded
/// memory, and a save holds a bounded number of entries; a file read only in part, or cut short by a save, is kept
/// whole beside itself.
class IniFile {
 public:
  explicit IniFile(std::string name);

  std::optional<std::string> read_string(std::string_view section, std::string_view key) const;
  /// Nothing when the key is missing or holds no number. A value that is not a number and nothing else is damage.
  std::optional<double> read_real(std::string_view section, std::string_view key) const;
  /// For a reader to say that the value there is not what the game writes there: then the file as read is damaged, and
  /// is kept whole beside itself at the next save, unless a copy kept earlier holds that value. A missing key is not.
  void mark_damaged(std::string_view section, std::string_view key) const;
  void write_string(std::string_view section, std::string_view key, std::string_view value);
  /// Stored with six decimals.
  void write_real(std::string_view section, std::string_view key, double value);
  bool save();

 private:
  struct Entry {
    std::string section;
    std::string key;
    std::string value;
    bool isChanged = false;
  };

  /// Whether a copy kept beside the file holds all of these.
  bool isHeldByACopy(const std::vector<Entry>& cut) const;

  std::string name_;
  std::vector<Entry> entries_;
  /// The file as read is to be kept beside itself at the next save, or has been: then what a save cuts from it is kept.
  bool isToBeKept_ = false;
  bool isKept_ = false;
  /// Those the game has read or written: what else they hold is kept before other sections when a save must be cut.
  mutable std::set<std::string, std::less<>> sectionsInUse_;
};

std::string base64_encode(std::string_view bytes);
/// Nothing when the text is not Base64.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace ixla
