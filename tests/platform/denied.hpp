#pragma once

#include <gmock/gmock.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace ixla {

/// A user who owns nothing that the tests make.
inline constexpr uid_t nobody = 65534;

/// Leaves the game only the rights `left` on a file or folder while it lives, also where the tests run as root: then
/// this thread works on files as another user, who has only the rights of others, and a file's folder lets that user
/// in.
class Denied {
 public:
  Denied(std::filesystem::path path, std::filesystem::perms left)
      : path_(std::move(path)), folder_(path_.parent_path()) {
    rights_ = std::filesystem::status(path_).permissions();
    folderRights_ = std::filesystem::status(folder_).permissions();
    std::filesystem::permissions(path_, left);
    if (geteuid() == 0) {
      if (!std::filesystem::is_directory(path_)) std::filesystem::permissions(folder_, std::filesystem::perms::all);
      setfsuid(nobody);
      setfsgid(nobody);
      EXPECT_EQ(setfsuid(-1), nobody);
      EXPECT_EQ(setfsgid(-1), nobody);
    }
  }
  Denied(const Denied&) = delete;
  Denied& operator=(const Denied&) = delete;
  ~Denied() {
    setfsuid(geteuid());
    setfsgid(getegid());
    std::filesystem::permissions(path_, rights_);
    std::filesystem::permissions(folder_, folderRights_);
  }

 private:
  std::filesystem::path path_;
  std::filesystem::path folder_;
  std::filesystem::perms rights_{};
  std::filesystem::perms folderRights_{};
};

}  // namespace ixla
