#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/current.hpp"

namespace ixla::engine {

namespace disk {
class Handle;
}

/// Another game is using the save folder, so this one must neither read nor write there.
struct FolderInUse : std::runtime_error {
  explicit FolderInUse(const std::filesystem::path& folder);
};

/// The folder that the game saves into.
class Storage : public Current<Storage> {
 public:
  /// Makes the folder where it is missing, and holds it while it lives: throws FolderInUse while another game holds it.
  /// Where it cannot be held, that is said, and the game goes on. An empty path is a folder that can be neither read
  /// nor written.
  explicit Storage(std::filesystem::path folder);

  /// Whether anything is at the name, be it a file that cannot be read.
  bool exists(std::string_view name) const;
  /// Of a file far larger than any save, only the beginning. One that is there but cannot be read is not written over
  /// until it is read again, and the first failure of each spell of failures to read is said. One that cannot be read
  /// at the first read is never written over from then on, and that is said once.
  std::optional<std::string> read(std::string_view name);
  /// Replaces the file whole or not at all, and never touches a draft of another game's nor a file the player made
  /// read-only. The first failure of each spell of failures is reported, and each file left as it is once.
  /// Nothing is written once another game has taken the folder.
  bool write(std::string_view name, std::string_view text);

  /// Why a file must be kept beside itself: it was read only in part, or a save of it must leave entries out.
  enum class Loss { unread, cut };
  /// Before the file is next replaced, it is kept whole beside itself as it was last read, as NAME.damaged or
  /// NAME.damaged.2 and so on, and that is said. A copy already there that holds the same bytes is the copy, and no
  /// name is added. Until the copy is there, the file is not replaced.
  void keep_beside(std::string_view name, Loss loss);
  /// Whether one of the copies kept beside the file holds what `holds` looks for in its text.
  bool is_kept(std::string_view name, const std::function<bool(std::string text)>& holds) const;
  /// From now on nothing is read or written, and nothing is said about it.
  void detach();
  /// Holds the folder again where what held it has been removed or replaced. Where another game has taken it
  /// meanwhile, this one saves nothing more, and says so once; where it cannot be held for now, that is said, and it is
  /// tried again at the next look. Returns whether the game still saves. It is done before each save, and should be
  /// done about once a second besides, so that a game started meanwhile is kept out.
  bool keep_hold();

 private:
  /// A file as it was read, held open so that what is kept of it is what was read.
  using Read = std::shared_ptr<const disk::Handle>;
  struct ToKeep {
    Read read;
    Loss loss;
  };

  std::filesystem::path folder_;
  /// Open for as long as the game uses the folder; empty where it cannot be held.
  std::shared_ptr<const disk::Handle> hold_;
  /// The files whose last read failed: none is written over until it is read again, and a spell of failures to read
  /// lasts until each that had been read before is.
  std::set<std::string, std::less<>> unreadable_;
  /// The files read, or found missing, without failure: what the game holds of them came from them.
  std::set<std::string, std::less<>> everRead_;
  std::map<std::string, Read, std::less<>> lastRead_;
  std::map<std::string, std::vector<ToKeep>, std::less<>> toKeep_;
  std::set<std::string, std::less<>> draftsCleared_;
  /// The files whose last save failed: a spell of failures lasts until each of them is saved again.
  std::set<std::string, std::less<>> failing_;
  /// The files left as they are because the player made them read-only, each said once until it is saved again.
  std::set<std::string, std::less<>> readOnly_;
  bool isQuiet_ = false;
  /// Another game took the folder while this one played.
  bool isShutOut_ = false;
  /// What held the folder no longer does, and it could not be held again: that is said as it begins.
  bool isHoldLost_ = false;
};

/// Where this user's saves of `game` belong; empty when there is no such place.
std::filesystem::path user_save_folder(const char* game);

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace ixla::engine
