#include "platform/storage/folder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace ixla::engine::disk {
namespace {

/// The game's own name in the folder. It is never removed, not even by the game that made it: a game that had opened it
/// before it went would hold a file that no other game can find, and two games would each take the folder for theirs.
constexpr const char* hold_name = "ixla.lock";

}  // namespace

std::error_code make_folder(const std::filesystem::path& folder) {
  std::filesystem::path made;
  for (const std::filesystem::path& part : folder) {
    made /= part;
    if (mkdir(made.c_str(), S_IRWXU) != 0 && errno != EEXIST) return last_error();
  }
  return {};
}

Handle hold_folder(const std::filesystem::path& folder, bool& isInUse) {
  isInUse = false;
  if (make_folder(folder)) return Handle();
  // A link planted there is not followed, a pipe cannot hold the game up, and what is no plain file holds nothing.
  Handle hold(open((folder / hold_name).c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
  struct stat status {};
  if (!hold || fstat(hold.get(), &status) != 0 || !S_ISREG(status.st_mode)) return Handle();
  int held = 0;
  do {
    held = flock(hold.get(), LOCK_EX | LOCK_NB);
  } while (held != 0 && errno == EINTR);
  if (held == 0) return hold;
  isInUse = errno == EWOULDBLOCK;
  return Handle();
}

}  // namespace ixla::engine::disk
