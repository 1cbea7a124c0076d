#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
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
  /// nor written. Once the game has found the folder, it is never made again: one that goes away, as moved, unlinked or
  /// on a drive unmounted, is waited for, and nothing is made at its name until it is back.
  explicit Storage(std::filesystem::path folder);

  /// Whatever is left unsaved is saved as the game ends, where it can be.
  ~Storage();

  /// Whether anything is at the name, be it a file that cannot be reached. Where nothing is, that is what the game
  /// knows of it.
  bool exists(std::string_view name);
  /// Of a file far larger than any save, only the beginning. One that cannot be read at the first read is never written
  /// over, and that is said. Once the game has read or written a file, or found nothing there, that is what it knows
  /// of it: one that then cannot be reached, is gone, or holds anything else, reads as the game knows it. One that
  /// holds anything else has been changed by another program, and is never written over.
  std::optional<std::string> read(std::string_view name);
  /// Replaces the file whole or not at all, and only where it holds what the game knows of it. It never touches a
  /// draft of another game's, nor a file the player made read-only. A save that keeps nothing shows why each time,
  /// and the first of each spell says so on standard error. What a save that may yet be made was to write is written
  /// at the next look that can, unless a later save of the file comes first. Nothing is written once another game
  /// has taken the folder.
  bool write(std::string_view name, std::string_view text);

  /// Why a file must be kept beside itself: it was read only in part, or a save of it must leave entries out.
  enum class Loss { unread, cut };
  /// Before the file is next replaced, or found changed, it is kept whole beside itself as it was last read, as
  /// NAME.damaged or NAME.damaged.2 and so on, and that is said. A copy already there that holds the same bytes is the
  /// copy, and no name is added. Until the copy is there, the file is not replaced.
  void keep_beside(std::string_view name, Loss loss);
  /// Whether one of the copies kept beside the file holds what `holds` looks for in its text.
  bool is_kept(std::string_view name, const std::function<bool(std::string text)>& holds) const;
  /// From now on nothing is read or written, and nothing is said about it.
  void detach();
  /// Holds the folder again where what held it has been removed or replaced, and takes it where nothing held it yet.
  /// Where another game has taken it meanwhile, this one saves nothing more, and says so once; where what held it
  /// cannot hold it for now, that is said, and it is tried again at the next look; where it has gone, it is held again
  /// once it is back. Returns whether the game still saves. It is done before each save.
  bool keep_hold();
  /// Keeps the hold and saves what is left unsaved, where it can be. Done about once a second, so that a game started
  /// meanwhile is kept out and what could not be saved is saved soon after it can be.
  void look();

 private:
  /// A file as it was read, held open so that what is kept of it is what was read.
  using Read = std::shared_ptr<const disk::Handle>;
  struct ToKeep {
    Read read;
    Loss loss;
  };
  /// What the game last read or wrote at a name: nothing, where it found nothing there and has written nothing.
  using Known = std::optional<std::string>;

  /// All that the game knows of one of its files.
  struct File {
    /// Since the game first looked at the name.
    std::optional<Known> known;
    /// Why its first read failed, if it did: what the game holds of it did not come from it, so it is never written
    /// over.
    std::error_code unread;
    /// Another program put something else at its name while the game ran: it is never written over.
    bool isChanged = false;
    /// It could not be reached at the last look; a spell of such failures lasts until each of them can be again.
    bool isOutOfReach = false;
    /// Its last save failed; a spell of failures lasts until each of them is saved again.
    bool isFailing = false;
    /// Left as it is because the player made it read-only; said once until it is saved again.
    bool isReadOnly = false;
    bool areDraftsCleared = false;
    /// What the last save that failed but may yet be made was to write.
    std::optional<std::string> unsaved;
    Read lastRead;
    std::vector<ToKeep> toKeep;
  };

  /// What is at a name now, as the game reads it.
  struct Found {
    std::error_code error;
    Read read;
    Known text;
  };

  File& file(std::string_view name);
  Found find(std::string_view name) const;
  /// Whether what was found at the name is what the game knows of it. Where it cannot be reached, or is gone, that is
  /// said as a spell begins, and `found.error` tells why; where it holds anything else, the file is changed, and that
  /// is said.
  bool isAsKnown(std::string_view name, File& file, Found& found);
  /// The copies of what was read that are to be kept, made now. Fails with the first that cannot be made.
  std::error_code keep_copies(const std::filesystem::path& path, File& file);
  /// Saves what was left unsaved, where it can be.
  void save_unsaved();
  /// Why nothing can be made in the folder now, if it cannot. Where the game has not found it yet, as for a new player
  /// or where it could not be made as the game began, it is made with the folders it lies in. Once the game has found
  /// it, one that has gone, that is no folder, or that is another folder that no game has held, as the bare mount point
  /// of a drive taken away, is waited for: then `isFolderGone_`, which is said as it begins. The folder it found, or
  /// one that a game has held, as a copy of it put in its place, is the one from then on.
  std::error_code reach_folder();
  /// Why a save keeps nothing, shown in the window at each save that does, but not when a look saves it again.
  void show_unsaved(const std::string& why) const;

  std::filesystem::path folder_;
  /// The folder the game saves in, by its device and its number there, once it has found it.
  std::optional<std::pair<dev_t, ino_t>> folderFound_;
  /// The folder it found has gone, and is waited for.
  bool isFolderGone_ = false;
  /// Open for as long as the game uses the folder; empty where it cannot be held.
  std::shared_ptr<const disk::Handle> hold_;
  std::map<std::string, File, std::less<>> files_;
  bool isQuiet_ = false;
  /// A look is saving again what was left unsaved.
  bool isLooking_ = false;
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
