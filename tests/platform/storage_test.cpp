#include "platform/storage/storage.hpp"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <malloc.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iomanip>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <utility>

#include "platform/denied.hpp"
#include "platform/notices.hpp"
#include "platform/online/local_online.hpp"
#include "platform/runtime/clock.hpp"
#include "platform/storage/reading.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the heap, which it keeps in place of the C library's.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace ixla::engine {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::IsEmpty;

/// Set where a test plays a file system that cannot be asked not to replace a file by renaming, as some FUSE ones are.
bool isNoReplaceRefused = false;
/// What another program does at the moment a file has just been opened, or has failed to open, or a draft is about to
/// be renamed to `to`.
std::function<void(const char* path)> afterOpening;
std::function<void(const char* to)> beforeRenaming;
std::function<void(const char* to)> afterRenaming;
/// What another program does at the moment a folder has just been made at `path`.
std::function<void(const char* path)> afterMaking;
/// Set where a test plays a file system that refuses some opens, as a read-only one refuses to make a file: the error
/// that an open of `path` with `flags` fails with instead, or 0.
std::function<int(const char* path, int flags)> openFailure;
/// Set where a test plays a file system without locks: then `flock` fails with this.
int lockFailure = 0;
/// How many calls to `flock` are interrupted by a signal before one gets through.
int lockInterruptions = 0;
/// Set where a test plays a file system that, as NFS, locks a file for one alone only through a descriptor open to
/// write: through any other, `flock` fails with EBADF.
bool isLockForWritersOnly = false;
/// Set where a test plays a file system that cannot give a file to another user, as FAT or a share that takes root for
/// nobody: then `fchown` fails with this.
int chownFailure = 0;
/// What a failing disk makes of a call (`read`, `pread`, `fsync`, `close` or `fchmod`) on a descriptor of `file` that
/// gave `result`: the error it fails with instead, or 0.
std::function<int(std::string_view call, const fs::path& file, ssize_t result)> fault;

/// Whether a call (`read` or `write`) on a descriptor of `file` is interrupted by a signal before it moves any byte:
/// then it fails with EINTR and is not made.
std::function<bool(std::string_view call, const fs::path& file)> interrupts;

/// The call's result, or its failure as `fault` has it. Calls made by `fault` itself are left alone.
ssize_t faulted(std::string_view call, const fs::path& file, ssize_t result) {
  static thread_local bool isDeciding = false;
  if (!fault || isDeciding || result < 0) return result;
  isDeciding = true;
  const int error = fault(call, file, result);
  isDeciding = false;
  if (error == 0) return result;
  errno = error;
  return -1;
}

fs::path file_of(int descriptor) {
  std::error_code unknown;
  return fault || interrupts ? fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), unknown) : fs::path();
}

/// Whether the call is interrupted, as `interrupts` has it, and then sets errno as a signal would.
bool is_interrupted(std::string_view call, int descriptor) {
  if (!interrupts || !interrupts(call, file_of(descriptor))) return false;
  errno = EINTR;
  return true;
}

}  // namespace
}  // namespace ixla::engine

extern "C" int flock(int file, int operation) noexcept {
  if (ixla::engine::lockFailure != 0) {
    errno = ixla::engine::lockFailure;
    return -1;
  }
  if (ixla::engine::isLockForWritersOnly && (operation & LOCK_EX) != 0 &&
      (fcntl(file, F_GETFL) & O_ACCMODE) == O_RDONLY) {
    errno = EBADF;
    return -1;
  }
  if (ixla::engine::lockInterruptions > 0) {
    --ixla::engine::lockInterruptions;
    errno = EINTR;
    return -1;
  }
  return static_cast<int>(syscall(SYS_flock, file, operation));
}

extern "C" int fchown(int file, uid_t owner, gid_t group) noexcept {
  if (ixla::engine::chownFailure != 0) {
    errno = ixla::engine::chownFailure;
    return -1;
  }
  return static_cast<int>(syscall(SYS_fchown, file, owner, group));
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
  if (ixla::engine::beforeRenaming) ixla::engine::beforeRenaming(to);
  if (ixla::engine::isNoReplaceRefused && (flags & RENAME_NOREPLACE) != 0) {
    errno = EINVAL;
    return -1;
  }
  const int renamed = static_cast<int>(syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
  const int error = errno;
  if (ixla::engine::afterRenaming) ixla::engine::afterRenaming(to);
  errno = error;
  return renamed;
}

// NOLINTNEXTLINE(cert-dcl50-cpp): it stands in for the C library's own.
extern "C" int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  const int refused = ixla::engine::openFailure ? ixla::engine::openFailure(path, flags) : 0;
  const int file = refused != 0 ? -1 : static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
  const int error = refused != 0 ? refused : errno;
  if (ixla::engine::afterOpening) ixla::engine::afterOpening(path);
  errno = error;
  return file;
}

extern "C" int mkdir(const char* path, mode_t mode) noexcept {
  const int made = static_cast<int>(syscall(SYS_mkdirat, AT_FDCWD, path, mode));
  const int error = errno;
  if (made == 0 && ixla::engine::afterMaking) ixla::engine::afterMaking(path);
  errno = error;
  return made;
}

extern "C" ssize_t read(int file, void* bytes, size_t count) {
  if (ixla::engine::is_interrupted("read", file)) return -1;
  return ixla::engine::faulted("read", ixla::engine::file_of(file), syscall(SYS_read, file, bytes, count));
}

extern "C" ssize_t write(int file, const void* bytes, size_t count) {
  if (ixla::engine::is_interrupted("write", file)) return -1;
  return syscall(SYS_write, file, bytes, count);
}

extern "C" ssize_t pread(int file, void* bytes, size_t count, off_t at) {
  return ixla::engine::faulted("pread", ixla::engine::file_of(file), syscall(SYS_pread64, file, bytes, count, at));
}

extern "C" int fsync(int file) {
  return static_cast<int>(ixla::engine::faulted("fsync", ixla::engine::file_of(file), syscall(SYS_fsync, file)));
}

extern "C" int fchmod(int file, mode_t permissions) noexcept {
  // Where it fails, the permissions stay as they were.
  if (ixla::engine::faulted("fchmod", ixla::engine::file_of(file), 0) != 0) return -1;
  return static_cast<int>(syscall(SYS_fchmod, file, permissions));
}

extern "C" int close(int file) {
  const auto closed = ixla::engine::file_of(file);
  return static_cast<int>(ixla::engine::faulted("close", closed, syscall(SYS_close, file)));
}

namespace ixla::engine {
namespace {

class Saves : public testing::Test {
 protected:
  ~Saves() override {
    isNoReplaceRefused = false;
    afterOpening = nullptr;
    beforeRenaming = nullptr;
    fault = nullptr;
    interrupts = nullptr;
  }

  /// What the save folder holds, by name, but the file that holds it for the game.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(saves)) {
      if (entry.path().filename() != "ixla.lock") names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
  }

  /// As a game started anew, which knows nothing of what the one before read or wrote, once the player has done
  /// `meanwhile`.
  void relaunch(const std::function<void()>& meanwhile = [] {}) {
    storage.reset();
    meanwhile();
    storage.emplace(saves);
  }
  /// As a new game on a folder not made yet.
  void startAfresh() {
    storage.reset();
    fs::remove_all(saves);
    storage.emplace(saves);
  }

  TemporaryFolder folder;
  fs::path saves = folder.path() / "not/yet/there";
  std::optional<Storage> storage{std::in_place, saves};
};

/// The text as the window shows it.
std::string in_capitals(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
  return text;
}

/// A section of 600 entries that the game never reads, more than a save keeps.
std::string junk_entries() {
  std::string junk = "[junk]\n";
  for (int i = 0; i < 600; ++i) junk += "j" + std::to_string(i) + "=1\n";
  return junk;
}

std::string random_bytes(std::size_t count) {
  std::string bytes(count, '\0');
  std::ranges::generate(bytes, std::mt19937());
  return bytes;
}

TEST(Base64, GoesBothWaysAndRejectsOtherText) {
  for (const auto& [bytes, text] :
       {std::pair("", ""), {"0", "MA=="}, {"99999", "OTk5OTk="}, {"\xFB\xFF\xFE", "+//+"}}) {
    EXPECT_EQ(base64_encode(bytes), text);
    EXPECT_EQ(base64_decode(text), bytes);
  }
  for (const char* text : {"MA=", "M===", "M=A=", "M A="}) EXPECT_EQ(base64_decode(text), std::nullopt) << text;
}

TEST_F(Saves, AnIniFileIsWrittenBySectionAndReadBack) {
  IniFile ini("a.ini");
  ini.write_string("one", "text", "old");
  ini.write_real("two", "number", 1);
  ini.write_string("one", "more", "");
  ini.write_string("one", "text", "MA==");
  EXPECT_FALSE(file_exists("a.ini"));
  ASSERT_TRUE(ini.save());
  EXPECT_EQ(file_text_read("a.ini"), "[one]\r\ntext=\"MA==\"\r\nmore=\"\"\r\n[two]\r\nnumber=\"1.000000\"\r\n");

  const IniFile again("a.ini");
  EXPECT_EQ(again.read_string("one", "text"), "MA==");
  EXPECT_EQ(again.read_real("two", "number"), 1);
  EXPECT_EQ(again.read_real("one", "text"), std::nullopt);
  EXPECT_EQ(again.read_real("one", "number"), std::nullopt);
}

TEST_F(Saves, TheLongestLineThatIsReadIsReadAgainOnceSaved) {
  const std::string longest(126, 'v');
  file_text_write("a.ini", "[s]\nk=" + longest + "\n");
  IniFile ini("a.ini");
  ini.write_string("t", "new", "1");
  ASSERT_TRUE(ini.save());
  EXPECT_EQ(IniFile("a.ini").read_string("s", "k"), longest);
  EXPECT_FALSE(file_exists("a.ini.damaged"));
}

std::string contents(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// The text with a byte-order mark, as an editor may save it.
std::string utf16(std::u16string_view text, bool isBigEndian) {
  std::string bytes = isBigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += isBigEndian ? high : low;
    bytes += isBigEndian ? low : high;
  }
  return bytes;
}

TEST_F(Saves, AnIniFileIsReadWholeWhateverItsLineEndsAndEncoding) {
  const auto lines = [](const char* end) {
    return std::string("\n[s]") + end + " kept\t=\t7 " + end + "name=\"Zo\xC3\xAB \xF0\x9D\x84\x9E\"" + end + end +
           "[t]" + end + "x=\"\"";
  };
  const std::u16string text = u"[s]\r\n kept\t=\t7 \r\nname=\"Zo\u00EB \U0001D11E\"\r\n\r\n[t]\r\nx=\"\"\r\n";
  for (const std::string& clean :
       {lines("\n"), lines("\r\n"), lines("\r"), "\xEF\xBB\xBF" + lines("\n"), utf16(text, false), utf16(text, true)}) {
    file_text_write("a.ini", clean);
    testing::internal::CaptureStderr();
    IniFile ini("a.ini");
    EXPECT_EQ(ini.read_real("s", "kept"), 7);
    EXPECT_EQ(ini.read_string("s", "name"), "Zo\xC3\xAB \xF0\x9D\x84\x9E");
    EXPECT_EQ(ini.read_string("t", "x"), "");
    ini.write_real("s", "kept", 8);
    EXPECT_TRUE(ini.save());
    EXPECT_EQ(IniFile("a.ini").read_real("s", "kept"), 8);
    EXPECT_FALSE(file_exists("a.ini.damaged"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
}

TEST_F(Saves, ADamagedIniFileKeepsWhatCanBeReadAndIsKeptWholeBesideTheFirstSave) {
  const auto good = [](const char* end) { return std::string("[s]") + end + " kept = 7 " + end; };
  std::string manyKeys;
  for (int i = 0; i < 200'000; ++i) manyKeys += std::to_string(i) + "=1\n";
  for (const std::string& damaged : {
           good("\n") + "lost=\"12",
           good("\n") + "=lost\n",
           good("\n") + "[cut\nlost=12",
           good("\n") + "[" + std::string(200, 'c') + "]\nlost=12",
           good("\n") + random_bytes(2'000'000),
           good("\n") + "lost=" + std::string(1'000'000, '1'),
           good("\n") + manyKeys,
           std::string(50'000'000, 'j') + "\r" + good("\r"),
           random_bytes(100'000) + "\n" + good("\r\n"),
           utf16(u"[s]\r\n kept = 7 \r\n\xDC00=1\r\n", false),
           utf16(u"[s]\n kept = 7 \nlost=1", true) + '\0',
           // Cut short within a pair of halves.
           utf16(u"[s]\n kept = 7 \n\xD800", true),
           // Cut short after the sign, or in a heading.
           good("\n") + "cut=",
           good("\n") + "[cu",
           // Too long to be saved and read again, though the line itself would be read.
           good("\n") + "lost=" + std::string(124, '1'),
       }) {
    file_text_write("a.ini", damaged);
    testing::internal::CaptureStderr();
    IniFile ini("a.ini");
    EXPECT_EQ(ini.read_real("s", "kept"), 7);
    EXPECT_EQ(ini.read_real("s", "lost"), std::nullopt);
    ini.write_real("s", "kept", 8);
    ini.write_real("z", "new", 9);
    EXPECT_TRUE(ini.save());
    EXPECT_TRUE(ini.save());
    EXPECT_TRUE(contents(saves / "a.ini.damaged") == damaged);
    EXPECT_FALSE(fs::exists(saves / "a.ini.damaged.2"));
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        testing::MatchesRegex("Cannot read all of [^\n]*a.ini: it is kept whole as [^\n]*a.ini.damaged\\. [^\n]*\n"));
    const IniFile again("a.ini");
    EXPECT_EQ(again.read_real("s", "kept"), 8);
    EXPECT_EQ(again.read_real("z", "new"), 9);
    std::filesystem::remove(saves / "a.ini.damaged");
  }
}

TEST_F(Saves, AFullDiskLeavesTheOldFileWhole) {
  file_text_write("a.txt", "old");
  const auto writeBeyondTheLimit = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::_Exit(file_text_write("a.txt", std::string(2000, 'n')) ? 1 : 0);
  };
  EXPECT_EXIT(writeBeyondTheLimit(), testing::ExitedWithCode(0), "Cannot save .*a.txt");
  EXPECT_EQ(file_text_read("a.txt"), "old");
  EXPECT_THAT(files(), ElementsAre("a.txt"));
}

/// Where no file can grow past `room` bytes from now on.
void limitFilesTo(rlim_t room) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = room;
  setrlimit(RLIMIT_FSIZE, &limit);
}

/// Opens and saves a.ini as a game launched anew would, in a process of its own that knows what the game before it
/// knew, where no file can grow past `room`
/// bytes: then that save fails, and, with all the room there is, the next one must not. Ends with 0 when the last save
/// succeeds.
[[noreturn]] void launchAndSave(rlim_t room) {
  rlimit all{};
  getrlimit(RLIMIT_FSIZE, &all);
  limitFilesTo(room);
  IniFile ini("a.ini");
  ini.write_real("s", "kept", 8);
  const bool isSaved = ini.save();
  limitFilesTo(all.rlim_cur);
  std::_Exit(isSaved == (room == all.rlim_cur) && ini.save() ? 0 : 1);
}

TEST_F(Saves, ADamagedFileIsKeptOnceHoweverOftenItsSaveFailsAndSavingGoesOnOnceItCan) {
  // More than the room below, in the file as in its save, and more than what the game says.
  std::string damaged = "[s]\nkept=7\n";
  for (int key = 0; key < 100; ++key) damaged += "k" + std::to_string(key) + "=1234567890\n";
  damaged += "lost=\"";
  file_text_write("a.ini", damaged);
  // A full disk: the copy cannot be written.
  for (int launch = 0; launch < 3; ++launch) {
    relaunch();
    EXPECT_EXIT(launchAndSave(1000), testing::ExitedWithCode(0), "Cannot save [^\n]*a.ini: ");
  }
  relaunch();
  EXPECT_EXIT(launchAndSave(RLIM_INFINITY), testing::ExitedWithCode(0), "");
  // The same damage once more, in a file of its own.
  fs::remove(saves / "a.ini");
  std::ofstream(saves / "a.ini") << damaged;
  relaunch();
  EXPECT_EXIT(launchAndSave(RLIM_INFINITY), testing::ExitedWithCode(0), "it is kept whole as [^\n]*a.ini.damaged\\.");
  EXPECT_THAT(files(), ElementsAre("a.ini", "a.ini.damaged"));
  EXPECT_EQ(contents(saves / "a.ini.damaged"), damaged);
  EXPECT_EQ(fs::hard_link_count(saves / "a.ini.damaged"), 1U);
  relaunch();
  EXPECT_EQ(IniFile("a.ini").read_real("s", "kept"), 8);
}

TEST_F(Saves, ACopyThatCannotBeMadeRefusesTheSaveUntilItCan) {
  // Too large to be copied in the room below, though its save is not.
  const std::string damaged = "[s]\nkept=7\n[" + std::string(3000, 'x') + "]\nlost=1\n";
  file_text_write("a.ini", damaged);
  SimulatedClock clock;
  const Notices notices(clock);
  const auto saveOnceThereIsRoom = [&] {
    rlimit all{};
    getrlimit(RLIMIT_FSIZE, &all);
    limitFilesTo(2000);
    IniFile ini("a.ini");
    ini.write_real("s", "kept", 8);
    if (ini.save()) std::_Exit(1);
    // Why, and what it means for the player, without what stands on standard error.
    if (notices.shown() != std::vector<std::string>{"PART OF A SAVE CANNOT BE READ: IT IS KEPT WHOLE AS A COPY",
                                                    "PROGRESS IS NOT SAVED: FILE TOO LARGE"}) {
      std::_Exit(5);
    }
    // A save that reads the same bytes again, as each death does.
    if (IniFile("a.ini").save()) std::_Exit(2);
    if (file_text_read("a.ini") != damaged) std::_Exit(3);
    limitFilesTo(all.rlim_cur);
    std::_Exit(ini.save() ? 0 : 4);
  };
  const auto saysKeptOnce = [](const std::string& said) {
    return said.find("kept whole as") != std::string::npos && said.find("kept whole as") == said.rfind("kept whole as");
  };
  EXPECT_EXIT(saveOnceThereIsRoom(), testing::ExitedWithCode(0), testing::Truly(saysKeptOnce));
  EXPECT_THAT(files(), ElementsAre("a.ini", "a.ini.damaged"));
  EXPECT_TRUE(contents(saves / "a.ini.damaged") == damaged);
  relaunch();
  EXPECT_EQ(IniFile("a.ini").read_real("s", "kept"), 8);
}

TEST_F(Saves, WhatIsPutWhereACopyIsAboutToBeNamedStaysWholeAndIsTheCopyIfItHoldsTheSameBytes) {
  const std::string damaged = "[s]\nkept=7\nlost=\"";
  for (const bool cannotBeAskedNotToReplace : {false, true}) {
    for (const std::string& theirs : {std::string("theirs"), damaged}) {
      SCOPED_TRACE((cannotBeAskedNotToReplace ? "it cannot be asked not to replace, " : "") + theirs);
      isNoReplaceRefused = cannotBeAskedNotToReplace;
      file_text_write("a.ini", damaged);
      IniFile ini("a.ini");
      beforeRenaming = [&](const char* to) {
        if (to == saves / "a.ini.damaged") std::ofstream(to) << theirs;
      };
      ini.write_real("s", "kept", 8);
      testing::internal::CaptureStderr();
      EXPECT_TRUE(ini.save());
      const fs::path copy = saves / (theirs == damaged ? "a.ini.damaged" : "a.ini.damaged.2");
      EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("kept whole as " + copy.string() + "."));
      EXPECT_EQ(contents(saves / "a.ini.damaged"), theirs);
      EXPECT_EQ(contents(copy), damaged);
      EXPECT_THAT(files(), testing::SizeIs(theirs == damaged ? 2 : 3));
      EXPECT_EQ(IniFile("a.ini").read_real("s", "kept"), 8);
      startAfresh();
    }
  }
}

TEST_F(Saves, OnlyAPlainFileOfTheSameBytesIsTheCopy) {
  const TemporaryFolder outside;
  const std::string damaged = "[s]\nkept=7\nlost=\"";
  const std::string junk = junk_entries() + "[s]\nkept=7\n";
  struct Case {
    const char* name;
    const std::string& read;
    std::function<void(const fs::path& copy)> plant;
  };
  const auto linkTo = [&](const std::string& text) {
    return [&, text](const fs::path& copy) {
      std::ofstream(outside.path() / "elsewhere") << text;
      fs::create_symlink(outside.path() / "elsewhere", copy);
    };
  };
  const auto pipe = [](const fs::path& copy) { mkfifo(copy.c_str(), 0600); };
  const std::vector<Case> cases{
      {"the same bytes and more", damaged, [&](const fs::path& copy) { std::ofstream(copy) << damaged << "more"; }},
      {"a link to the same bytes", damaged, linkTo(damaged)},
      {"a pipe", damaged, pipe},
      {"a link to what a save cuts", junk, linkTo(junk)},
      {"a part of what a save cuts", junk, [](const fs::path& copy) { std::ofstream(copy) << "[junk]\nj599=1\n"; }},
      {"a pipe beside what a save cuts", junk, pipe},
  };
  for (const auto& [name, read, plant] : cases) {
    SCOPED_TRACE(name);
    file_text_write("a.ini", read);
    plant(saves / "a.ini.damaged");
    const auto save = [] {
      // Long enough for any save: a save that waits on a pipe waits for ever.
      alarm(60);
      IniFile ini("a.ini");
      ini.write_real("s", "kept", 8);
      std::_Exit(ini.save() ? 0 : 1);
    };
    EXPECT_EXIT(save(), testing::ExitedWithCode(0), "[Ii]t is kept whole as [^\n]*a.ini.damaged.2[.,] ");
    EXPECT_TRUE(contents(saves / "a.ini.damaged.2") == read);
    EXPECT_EQ(fs::hard_link_count(saves / "a.ini.damaged.2"), 1U);
    startAfresh();
  }
}

TEST_F(Saves, ASaveKeepsThePermissionsThePlayerGaveItAndOneMadeReadOnlyIsLeftAsItIs) {
  const mode_t oldMask = umask(022);
  ASSERT_TRUE(file_text_write("a.ini", "[s]\nkept=7\n"));
  EXPECT_EQ(fs::status(saves / "a.ini").permissions(), fs::perms(0644));
  const TemporaryFolder outside;
  struct Case {
    const char* name;
    fs::perms permissions;
    bool isThroughTheirLink;
    bool isNarrowingRefused;
    bool isSaved;
  };
  const std::vector<Case> cases{
      {"kept from others", fs::perms(0600), false, false, true},
      {"shown to its group", fs::perms(0640), false, false, true},
      {"read-only", fs::perms(0444), false, false, false},
      {"written by its group but not by its owner", fs::perms(0460), false, false, false},
      {"a link to a file kept from others", fs::perms(0600), true, false, true},
      {"a link to a read-only file", fs::perms(0444), true, false, false},
      // As on a file system that cannot change them: the draft would be wider than the file.
      {"kept from others where permissions cannot be set", fs::perms(0600), false, true, false},
  };
  for (const auto& [name, permissions, isThroughTheirLink, isNarrowingRefused, isSaved] : cases) {
    SCOPED_TRACE(name);
    const fs::path players = isThroughTheirLink ? outside.path() / "mine.ini" : saves / "a.ini";
    relaunch([&] {
      fs::remove(saves / "a.ini");
      std::ofstream(players) << "[s]\nkept=7\n";
      fs::permissions(players, permissions);
      if (isThroughTheirLink) fs::create_symlink(players, saves / "a.ini");
    });
    fault = [&](std::string_view call, const fs::path& /*file*/, ssize_t /*result*/) {
      return isNarrowingRefused && call == "fchmod" ? EPERM : 0;
    };
    EXPECT_EQ(file_text_write("a.ini", "[s]\nkept=8\n"), isSaved);
    fault = nullptr;
    EXPECT_EQ(contents(saves / "a.ini"), isSaved ? "[s]\nkept=8\n" : "[s]\nkept=7\n");
    EXPECT_EQ(fs::status(saves / "a.ini").permissions(), permissions);
    EXPECT_EQ(fs::is_symlink(saves / "a.ini"), isThroughTheirLink && !isSaved);
    EXPECT_EQ(contents(players), isSaved && !isThroughTheirLink ? "[s]\nkept=8\n" : "[s]\nkept=7\n");
    EXPECT_EQ(fs::status(players).permissions(), permissions);
    fs::permissions(players, fs::perms(0600));
    EXPECT_THAT(files(), ElementsAre("a.ini"));
  }
  umask(oldMask);
}

TEST_F(Saves, AFolderAtASavesNameIsNoReadOnlySave) {
  fs::create_directory(saves / "a.ini");
  fs::permissions(saves / "a.ini", fs::perms(0555));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(file_text_write("a.ini", "[s]\r\n"));
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::MatchesRegex("Cannot save [^\n]*a.ini: Is a directory\\. [^\n]*\n"));
  EXPECT_TRUE(fs::is_directory(saves / "a.ini"));
}

TEST_F(Saves, ASaveMadeReadOnlyIsSaidOnceUntilItIsSavedAgainAndTheRestGoOnSaving) {
  SimulatedClock clock;
  Notices notices(clock);
  for (const char* name : {"a.ini", "b.ini", "c.ini"}) ASSERT_TRUE(file_text_write(name, "[s]\r\n"));
  fs::permissions(saves / "a.ini", fs::perms(0444));
  fs::permissions(saves / "b.ini", fs::perms(0444));
  bool isFailing = false;
  fault = [&](std::string_view call, const fs::path& file, ssize_t /*result*/) {
    return isFailing && call == "fsync" && file.filename().string().starts_with("c.ini.new.") ? EIO : 0;
  };
  const auto said = [](const char* name) {
    return "Cannot save [^\n]*" + std::string(name) +
           ": it is read-only, and is left as it is\\. The game goes on, and saves the rest\\.\n";
  };
  const std::string leftAsItIs = "PROGRESS IS NOT SAVED: A SAVE IS READ-ONLY";
  testing::internal::CaptureStderr();
  // Shown at each save, though said once.
  for (int save = 0; save < 2; ++save) {
    EXPECT_FALSE(file_text_write("a.ini", "[s]\r\nkept=\"8\"\r\n"));
    EXPECT_THAT(notices.shown(), ElementsAre(leftAsItIs));
    clock.sleep_until(clock.now() + 2 * Notices::shown_seconds * 1e6);
  }
  EXPECT_FALSE(file_text_write("b.ini", "[s]\r\nkept=\"8\"\r\n"));
  EXPECT_TRUE(file_text_write("c.ini", "[s]\r\nkept=\"8\"\r\n"));
  isFailing = true;
  EXPECT_FALSE(file_text_write("c.ini", "[s]\r\nkept=\"9\"\r\n"));
  isFailing = false;
  EXPECT_THAT(
      testing::internal::GetCapturedStderr(),
      testing::MatchesRegex(said("a.ini") + said("b.ini") + "Cannot save [^\n]*c.ini: Input/output error[^\n]*\n"));
  EXPECT_EQ(contents(saves / "a.ini"), "[s]\r\n");
  EXPECT_EQ(contents(saves / "b.ini"), "[s]\r\n");
  // Once the player lets it be written again it is saved, and when it is made read-only once more that is said again.
  fs::permissions(saves / "a.ini", fs::perms(0644));
  EXPECT_TRUE(file_text_write("a.ini", "[s]\r\nkept=\"8\"\r\n"));
  fs::permissions(saves / "a.ini", fs::perms(0444));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(file_text_write("a.ini", "[s]\r\nkept=\"9\"\r\n"));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex(said("a.ini")));
  EXPECT_EQ(contents(saves / "a.ini"), "[s]\r\nkept=\"8\"\r\n");
  // Once the player lets them be written again, neither what was left as it was nor what failed before is saved
  // over them of itself.
  fs::permissions(saves / "c.ini", fs::perms(0444));
  EXPECT_FALSE(file_text_write("c.ini", "[s]\r\nkept=\"10\"\r\n"));
  for (const char* name : {"a.ini", "c.ini"}) fs::permissions(saves / name, fs::perms(0644));
  storage->look();
  EXPECT_EQ(contents(saves / "a.ini"), "[s]\r\nkept=\"8\"\r\n");
  EXPECT_EQ(contents(saves / "c.ini"), "[s]\r\nkept=\"8\"\r\n");
}

TEST_F(Saves, ASaveOfAFileTheGameNeverReadIsMadeAgainOnlyOverWhatItFoundThere) {
  struct Case {
    const char* name;
    /// Whether the file cannot be read either while its first save fails.
    bool isUnreadable;
    /// What another program does before the look that makes the save again, and what the file then holds.
    std::function<void()> meanwhile;
    const char* saved;
  };
  const std::vector<Case> cases{
      {"another program writes it meanwhile", false, [&] { std::ofstream(saves / "a.txt") << "theirs"; }, "theirs"},
      // What it could not look at is not what it found there: it is looked at again.
      {"its first look fails too", true, [] {}, "the game's"},
  };
  for (const auto& [name, isUnreadable, meanwhile, saved] : cases) {
    SCOPED_TRACE(name);
    relaunch([&] {
      fs::remove_all(saves);
      fs::create_directories(saves);
      std::ofstream(saves / "a.txt") << "before";
    });
    fault = [&](std::string_view call, const fs::path& file, ssize_t /*result*/) {
      const std::string named = file.filename();
      return (call == "fsync" && named.starts_with("a.txt.new.")) ||
                     (isUnreadable && call == "read" && named == "a.txt")
                 ? EIO
                 : 0;
    };
    EXPECT_FALSE(file_text_write("a.txt", "the game's"));
    fault = nullptr;
    meanwhile();
    storage->look();
    EXPECT_EQ(contents(saves / "a.txt"), saved);
  }
}

TEST_F(Saves, AFileTheGameNeverReadThatAnotherProgramChangesIsSaidChangedAtEachSaveOfIt) {
  SimulatedClock clock;
  const Notices notices(clock);
  ASSERT_TRUE(file_text_write("a.txt", "the game's"));
  std::ofstream(saves / "a.txt") << "theirs";
  for (int save = 0; save < 2; ++save) {
    SCOPED_TRACE(save);
    EXPECT_FALSE(file_text_write("a.txt", "the game's again"));
    EXPECT_THAT(notices.shown(), ElementsAre("PROGRESS IS NOT SAVED: A SAVE WAS CHANGED WHILE THE GAME RAN. START THE "
                                             "GAME AGAIN TO PLAY ON IT"));
    clock.sleep_until(clock.now() + 2 * Notices::shown_seconds * 1e6);
  }
  EXPECT_EQ(contents(saves / "a.txt"), "theirs");
}

TEST_F(Saves, ASaveRefusedWhileItsFileCannotBeReadIsMadeAtTheNextLookOrAsTheGameEnds) {
  for (const bool isAtALook : {true, false}) {
    SCOPED_TRACE(isAtALook ? "at a look" : "as the game ends");
    ASSERT_TRUE(file_text_write("a.ini", "first"));
    fault = [](std::string_view call, const fs::path& file, ssize_t /*result*/) {
      return call == "read" && file.filename() == "a.ini" ? EIO : 0;
    };
    EXPECT_FALSE(file_text_write("a.ini", "second"));
    fault = nullptr;
    isAtALook ? storage->look() : storage.reset();
    EXPECT_EQ(contents(saves / "a.ini"), "second");
    startAfresh();
  }
}

TEST_F(Saves, WhatAnotherProgramWritesAsASaveFailsIsNotTakenForTheGamesAndIsLeftAsItIs) {
  // Where the save fails, another program writes the file at that moment.
  struct Case {
    const char* name;
    std::function<bool(const fs::path& file)> isFailing;
  };
  const std::vector<Case> cases{
      {"the draft's sync, before it is renamed",
       [](const fs::path& file) { return file.filename().string().starts_with("a.txt.new."); }},
      {"the folder's sync, once the save is in place", [&](const fs::path& file) { return file == saves; }},
  };
  for (const auto& [name, isFailing] : cases) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(file_text_write("a.txt", "the game's"));
    fault = [&](std::string_view call, const fs::path& file, ssize_t /*result*/) {
      if (call != "fsync" || !isFailing(file)) return 0;
      std::ofstream(saves / "a.txt") << "theirs";
      return EIO;
    };
    EXPECT_FALSE(file_text_write("a.txt", "the game's again"));
    fault = nullptr;
    storage->look();
    EXPECT_FALSE(file_text_write("a.txt", "the game's at last"));
    EXPECT_EQ(contents(saves / "a.txt"), "theirs");
    startAfresh();
  }
}

TEST_F(Saves, AKeptCopyIsAFileOfItsOwnWithThePermissionsOfWhatItCopies) {
  const std::string damaged = "[s]\nkept=7\nlost=\"";
  // Narrower than what drafts are made with, and wider than the mask lets through.
  for (const auto& [permissions, mask] : {std::pair(fs::perms(0600), mode_t{022}), {fs::perms(0640), 077}}) {
    SCOPED_TRACE(static_cast<int>(permissions));
    const mode_t oldMask = umask(mask);
    file_text_write("a.ini", damaged);
    fs::permissions(saves / "a.ini", permissions);
    IniFile ini("a.ini");
    ini.write_real("s", "kept", 8);
    // The draft of the save, not that of its copy, never reaches the disk, as a kill or a full disk would leave it.
    fault = [&](std::string_view call, const fs::path& file, ssize_t /*result*/) {
      const bool isSavesDraft = file.filename().string().starts_with("a.ini.new.") && contents(file) != damaged;
      return call == "fsync" && isSavesDraft ? EIO : 0;
    };
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ini.save());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("kept whole as"));
    fault = nullptr;
    // Then the player puts a backup back with `cp`, which writes into the save, and which the game leaves as it is.
    std::ofstream(saves / "a.ini") << "[s]\nkept=5\n";
    EXPECT_EQ(contents(saves / "a.ini.damaged"), damaged);
    EXPECT_EQ(fs::status(saves / "a.ini.damaged").permissions(), permissions);
    EXPECT_FALSE(ini.save());
    EXPECT_THAT(files(), ElementsAre("a.ini", "a.ini.damaged"));
    EXPECT_EQ(contents(saves / "a.ini.damaged"), damaged);
    EXPECT_EQ(contents(saves / "a.ini"), "[s]\nkept=5\n");
    umask(oldMask);
    startAfresh();
  }
}

TEST_F(Saves, WhereACopysPermissionsCannotBeSetItIsMadeOnlyIfNoWiderThanItsFile) {
  const std::string damaged = "[s]\nkept=7\nlost=\"";
  const mode_t oldMask = umask(022);
  // As on FAT, where all files have the permissions that the file system was mounted with.
  fault = [](std::string_view call, const fs::path& /*file*/, ssize_t /*result*/) {
    return call == "fchmod" ? EPERM : 0;
  };
  for (const auto& [permissions, isKept] : {std::pair(fs::perms(0644), true), {fs::perms(0600), false}}) {
    SCOPED_TRACE(static_cast<int>(permissions));
    file_text_write("a.ini", damaged);
    fs::permissions(saves / "a.ini", permissions);
    IniFile ini("a.ini");
    ini.write_real("s", "kept", 8);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ini.save(), isKept);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr(isKept ? "kept whole as" : "cannot be kept beside it (Operation not permitted)"));
    EXPECT_EQ(fs::exists(saves / "a.ini.damaged"), isKept);
    EXPECT_EQ(contents(saves / "a.ini") == damaged, !isKept);
    startAfresh();
  }
  umask(oldMask);
}

TEST_F(Saves, AmongManyCopiesANewOneTakesTheFirstFreeNumberAndNoOtherNameIsACopy) {
  const std::string damaged = "[s]\nkept=7\nlost=\"";
  fs::create_directories(saves);
  // Other damage of the same length, kept by earlier games, numbered but for one gap.
  for (int number = 1; number <= 10'000; ++number) {
    const std::string name = number == 1 ? "a.ini.damaged" : "a.ini.damaged." + std::to_string(number);
    if (number != 7'000) std::ofstream(saves / name) << std::setw(static_cast<int>(damaged.size())) << number;
  }
  // The player's own files, which hold these bytes but are not named as the game names copies.
  const std::vector<std::string> others{"a.ini.damaged.02", "a.ini.damaged.1234567890",
                                        "a.ini.damaged.99999999999999999999", "a.ini.damaged.2x", "a.ini.damaged."};
  for (const std::string& name : others) std::ofstream(saves / name) << damaged;
  file_text_write("a.ini", damaged);
  IniFile ini("a.ini");
  ini.write_real("s", "kept", 8);
  testing::internal::CaptureStderr();
  EXPECT_TRUE(ini.save());
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr("kept whole as " + (saves / "a.ini.damaged.7000").string() + "."));
  EXPECT_EQ(contents(saves / "a.ini.damaged.7000"), damaged);
  EXPECT_FALSE(fs::exists(saves / "a.ini.damaged.10001"));
  for (const std::string& name : others) EXPECT_EQ(contents(saves / name), damaged) << name;
}

TEST_F(Saves, TwoGamesSavingOneFileAtOnceLeaveItWholeAndNeitherWritesOverTheOthers) {
  constexpr int saved = 300;
  const auto saveOften = [](char game) {
    int failed = 0;
    for (int save = 0; save < saved; ++save) failed += file_text_write("a.ini", std::string(100 + save, game)) ? 0 : 1;
    return failed;
  };
  ASSERT_TRUE(file_text_write("a.ini", ""));
  const pid_t other = fork();
  if (other == 0) std::_Exit(std::min(saveOften('b'), 255));
  const int failed = saveOften('a');
  int status = 0;
  waitpid(other, &status, 0);
  // Whichever saves first, the other finds what it knows gone, and from then on leaves the file as it is.
  EXPECT_GT(failed + WEXITSTATUS(status), 0);
  EXPECT_THAT(files(), ElementsAre("a.ini"));
  const std::string text = contents(saves / "a.ini");
  EXPECT_THAT(text, testing::AnyOf(testing::Each('a'), testing::Each('b')));
  EXPECT_GE(text.size(), 100);
}

TEST_F(Saves, AFileReplacedWhileItIsReadIsReadWhole) {
  std::string longer = "[s]\n";
  for (int key = 0; key < 300; ++key) longer += "k" + std::to_string(key) + "=1\n";
  ASSERT_TRUE(file_text_write("a.ini", longer + "end=1\n"));
  // Another program replaces it by renaming, as a careful one does, just after the game has opened it.
  std::ofstream(saves / "draft") << "[s]\nend=1\n";
  bool isReplaced = false;
  afterOpening = [&](const char* path) {
    if (!isReplaced && path == saves / "a.ini") fs::rename(saves / "draft", saves / "a.ini");
    isReplaced |= path == saves / "a.ini";
  };
  const IniFile ini("a.ini");
  EXPECT_TRUE(isReplaced);
  EXPECT_EQ(ini.read_real("s", "end"), 1);
  EXPECT_EQ(ini.read_real("s", "k299"), 1);
}

TEST_F(Saves, WhatIsAtASavesNameButCannotBeReadIsNeverWrittenOverAndThatIsSaidOnce) {
  const TemporaryFolder outside;
  const fs::path secret = outside.path() / "secret.ini";
  std::ofstream(secret) << "[s]\nkept=7\n";
  fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
  struct Case {
    const char* name;
    std::function<void(const fs::path& file)> plant;
    const char* said;
  };
  const auto linkTo = [](const fs::path& target, uid_t owner) {
    return [=](const fs::path& file) {
      fs::create_symlink(target, file);
      lchown(file.c_str(), owner, owner);
    };
  };
  constexpr uid_t someoneElse = 65534;
  const std::vector<Case> cases{
      {"a folder", [](const fs::path& file) { fs::create_directory(file); }, "Is a directory"},
      {"a pipe", [](const fs::path& file) { mkfifo(file.c_str(), 0600); }, "Operation not supported"},
      {"another's link to the player's file", linkTo(secret, someoneElse), "Permission denied"},
      {"a link to a disk not mounted yet", linkTo(outside.path() / "disk/a.ini", geteuid()),
       "No such file or directory"},
      {"a link to a folder", linkTo(outside.path(), geteuid()), "Is a directory"},
      {"a link to a pipe", linkTo(outside.path() / "pipe", geteuid()), "Operation not supported"},
  };
  mkfifo((outside.path() / "pipe").c_str(), 0600);
  for (const auto& [name, plant, said] : cases) {
    SCOPED_TRACE(name);
    fs::create_directories(saves);
    plant(saves / "a.ini");
    const fs::file_status planted = fs::symlink_status(saves / "a.ini");
    const auto readAndSave = [] {
      // Long enough for any save: one that waits on a pipe waits for ever.
      alarm(60);
      const bool isThere = file_exists("a.ini");
      IniFile ini("a.ini");
      ini.write_real("s", "kept", 8);
      const bool isSaved = ini.save() || IniFile("a.ini").save();
      std::_Exit(isThere && ini.read_real("s", "kept") == 8 && !isSaved ? 0 : 1);
    };
    EXPECT_EXIT(readAndSave(), testing::ExitedWithCode(0),
                testing::MatchesRegex("Cannot read [^\n]*a.ini: " + std::string(said) + "\\. [^\n]*\n"));
    EXPECT_EQ(fs::symlink_status(saves / "a.ini").type(), planted.type());
    EXPECT_THAT(files(), ElementsAre("a.ini"));
    startAfresh();
  }
  EXPECT_EQ(contents(secret), "[s]\nkept=7\n");
}

TEST_F(Saves, ASaveThatFailsToReadIsSavedOnceItReadsAgainUnlessItFailedAtTheFirstRead) {
  SimulatedClock clock;
  Notices notices(clock);
  relaunch([&] {
    fs::create_directories(saves);
    for (const char* name : {"a.ini", "b.ini", "c.ini"}) std::ofstream(saves / name) << "[s]\nkept=7\n";
  });
  std::set<fs::path> failing;
  fault = [&](std::string_view call, const fs::path& file, ssize_t /*result*/) {
    return call == "read" && failing.contains(file.filename()) ? EIO : 0;
  };
  const auto forNow = [](const char* name) {
    return "Cannot read [^\n]*" + std::string(name) +
           ": Input/output error\\. The game goes on, and saves it again once it can read it\\.\n";
  };
  // Shown at each save that keeps nothing, though said once.
  const std::vector<std::string> shownForNow{
      "PROGRESS IS NOT SAVED: A SAVE CANNOT BE READ FOR NOW (INPUT/OUTPUT ERROR)"};
  const std::vector<std::string> shownNever{
      "PROGRESS IS NOT SAVED: A SAVE COULD NOT BE READ (INPUT/OUTPUT ERROR). START THE GAME AGAIN TO PLAY ON IT"};
  struct Save {
    const char* name;
    std::set<fs::path> failing;
    bool isSaved;
    std::string said;
    std::vector<std::string> shown;
    /// Once it has been read, before it is saved.
    std::vector<std::string> shownAsRead{};
  };
  const std::vector<Save> saved{
      // What the game holds of b.ini did not come from it, as it could not be read at the first read: that is shown
      // as the read finds it.
      {"b.ini",
       {"b.ini"},
       false,
       "Cannot read [^\n]*b.ini: Input/output error\\. [^\n]*will not save over it\\.\n",
       shownNever,
       shownNever},
      {"b.ini", {}, false, "", shownNever},
      {"a.ini", {}, true, "", {}},
      {"c.ini", {}, true, "", {}},
      {"a.ini", {"a.ini"}, false, forNow("a.ini"), shownForNow},
      {"a.ini", {"a.ini"}, false, "", shownForNow},
      {"a.ini", {}, true, "", {}},
      {"a.ini", {"a.ini"}, false, forNow("a.ini"), shownForNow},
      // One spell lasts as long as any file that was read fails.
      {"c.ini", {"a.ini", "c.ini"}, false, "", shownForNow},
      {"a.ini", {"c.ini"}, true, "", {}},
      {"a.ini", {"a.ini", "c.ini"}, false, "", shownForNow},
      {"c.ini", {"a.ini"}, true, "", {}},
      {"a.ini", {}, true, "", {}},
      {"c.ini", {"c.ini"}, false, forNow("c.ini"), shownForNow},
      {"c.ini", {}, true, "", {}},
      {"b.ini", {}, false, "", shownNever},
  };
  double kept = 7;
  for (const Save& save : saved) {
    SCOPED_TRACE(std::string(save.name) + ", save " + std::to_string(&save - saved.data()));
    failing = save.failing;
    // What was shown at the save before has gone.
    clock.sleep_until(clock.now() + 2 * Notices::shown_seconds * 1e6);
    testing::internal::CaptureStderr();
    IniFile ini(save.name);
    EXPECT_EQ(notices.shown(), save.shownAsRead);
    ini.write_real("s", "kept", ++kept);
    EXPECT_EQ(ini.save(), save.isSaved);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex(save.said));
    EXPECT_EQ(notices.shown(), save.shown);
    failing.clear();
    EXPECT_EQ(contents(saves / save.name).find(std::to_string(kept)) != std::string::npos, save.isSaved);
  }
  EXPECT_EQ(contents(saves / "b.ini"), "[s]\nkept=7\n");
}

TEST_F(Saves, ALinkThePlayerMadeIsFollowedAsItWasWhenLookedAtAndReplacedByThePlayersOwnFile) {
  const TemporaryFolder outside;
  std::ofstream(outside.path() / "mine.ini") << "[s]\nkept=7\n";
  std::ofstream(outside.path() / "secret.ini") << "[s]\nkept=9\n";
  fs::create_directories(saves);
  // Another program puts something at the name at the n-th time the game opens it.
  struct Case {
    const char* name;
    int atOpening;
    std::function<void(const fs::path& file)> put;
    std::optional<double> kept;
    /// Unless what is at the name as it is saved cannot be read, and so is not written over.
    bool isSaved = true;
  };
  const std::vector<Case> cases{
      {"nothing", 0, nullptr, 7},
      {"another's link, once the player's has been looked at", 2,
       [&](const fs::path& file) {
         fs::create_symlink(outside.path() / "secret.ini", saves / "theirs");
         lchown((saves / "theirs").c_str(), 65534, 65534);
         fs::rename(saves / "theirs", file);
       },
       7, false},
      {"a file, once the link has been met", 1,
       [&](const fs::path& file) {
         std::ofstream(saves / "plain") << "[s]\nkept=5\n";
         fs::rename(saves / "plain", file);
       },
       5},
      {"nothing, once the link has been met", 1, [](const fs::path& file) { fs::remove(file); }, std::nullopt},
  };
  for (const Case& change : cases) {
    SCOPED_TRACE(change.name);
    relaunch([&] {
      fs::remove(saves / "a.ini");
      fs::create_symlink(fs::relative(outside.path() / "mine.ini", saves), saves / "a.ini");
    });
    int openings = 0;
    afterOpening = [&](const char* path) {
      if (path == saves / "a.ini" && ++openings == change.atOpening) change.put(path);
    };
    IniFile ini("a.ini");
    afterOpening = nullptr;
    EXPECT_EQ(ini.read_real("s", "kept"), change.kept);
    ini.write_real("s", "kept", 8);
    EXPECT_EQ(ini.save(), change.isSaved);
    EXPECT_EQ(fs::is_regular_file(fs::symlink_status(saves / "a.ini")), change.isSaved);
    EXPECT_EQ(contents(saves / "a.ini"), change.isSaved ? "[s]\r\nkept=\"8.000000\"\r\n" : "[s]\nkept=9\n");
    EXPECT_EQ(contents(outside.path() / "mine.ini"), "[s]\nkept=7\n");
  }
  EXPECT_EQ(contents(outside.path() / "secret.ini"), "[s]\nkept=9\n");
}

TEST_F(Saves, ADiskThatFailsNeverLetsASaveBeTakenWholeNorReplaced) {
  const std::string whole = "[s]\nkept=7\n";
  const std::string damaged = "[s]\nkept=7\nlost=\"";
  const auto failing = [](std::string_view failed, const char* name) {
    return [=](std::string_view call, const fs::path& file, ssize_t /*result*/) {
      return call == failed && file.filename().string().starts_with(name) ? EIO : 0;
    };
  };
  struct Case {
    const char* name;
    const std::string& read;
    std::function<int(std::string_view call, const fs::path& file, ssize_t result)> fault;
    std::string said;
  };
  const std::string cannotSave = "Cannot save [^\n]*a.ini: ";
  const std::vector<Case> cases{
      {"a read of the save", whole, failing("read", "a.ini"), "Cannot read [^\n]*a.ini: Input/output error"},
      {"the draft's sync", whole, failing("fsync", "a.ini.new."), cannotSave + "Input/output error"},
      {"the draft's close", whole, failing("close", "a.ini.new."), cannotSave + "Input/output error"},
      {"the copy's sync", damaged, failing("fsync", "a.ini.new."),
       cannotSave + "what it holds cannot be kept beside it \\(Input/output error\\)"},
      {"a read of the damaged save as it is copied", damaged, failing("pread", "a.ini"),
       cannotSave + "what it holds cannot be kept beside it \\(Input/output error\\)"},
  };
  for (const Case& failure : cases) {
    SCOPED_TRACE(failure.name);
    const std::string& read = failure.read;
    file_text_write("a.ini", read);
    const auto save = [&] {
      fault = failure.fault;
      IniFile ini("a.ini");
      ini.write_real("s", "kept", 8);
      std::_Exit(ini.save() ? 1 : 0);
    };
    EXPECT_EXIT(save(), testing::ExitedWithCode(0), testing::MatchesRegex(failure.said + "\\. [^\n]*\n"));
    EXPECT_TRUE(contents(saves / "a.ini") == read);
    EXPECT_THAT(files(), ElementsAre("a.ini"));
    // Once the disk works, as when the game is launched again.
    IniFile ini("a.ini");
    ini.write_real("s", "kept", 8);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ini.save());
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("kept whole as") != std::string::npos, read == damaged);
    EXPECT_EQ(IniFile("a.ini").read_real("s", "kept"), 8);
    if (read == damaged) {
      EXPECT_EQ(contents(saves / "a.ini.damaged"), damaged);
    }
    startAfresh();
  }
}

TEST_F(Saves, WhatIsRenamedIsSyncedInItsFolderAndAFolderThatCannotBeSyncedFailsNoSave) {
  const std::string damaged = "[s]\nkept=7\nlost=\"";
  for (const auto& [folderError, isSaved] : {std::pair(0, true), {EINVAL, true}, {EIO, false}}) {
    SCOPED_TRACE(folderError);
    const int error = folderError;
    file_text_write("a.ini", damaged);
    IniFile ini("a.ini");
    ini.write_real("s", "kept", 8);
    // What the folder holds at each of its syncs.
    std::vector<std::pair<std::string, bool>> synced;
    fault = [&](std::string_view call, const fs::path& file, ssize_t /*result*/) {
      if (call != "fsync" || file != saves) return 0;
      synced.emplace_back(contents(saves / "a.ini"), fs::exists(saves / "a.ini.damaged"));
      return error;
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(ini.save(), isSaved);
    fault = nullptr;
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("Cannot save") != std::string::npos, !isSaved);
    // The copy reaches the disk before the save is replaced, and then the save does.
    EXPECT_THAT(synced, testing::Contains(std::pair(damaged, true)));
    EXPECT_THAT(synced, testing::Contains(std::pair(contents(saves / "a.ini"), true)));
    EXPECT_EQ(IniFile("a.ini").read_real("s", "kept"), 8);
    startAfresh();
  }
}

TEST_F(Saves, ReadingAFileThatNeverEndsCostsBoundedMemory) {
  fs::create_directories(saves);
  // As long as four of what is read at most, and sparse, so that it takes no room.
  fs::resize_file((std::ofstream(saves / "a.ini"), saves / "a.ini"), 4 * disk::longest_read);
  std::uintmax_t bytesRead = 0;
  fault = [&](std::string_view call, const fs::path& file, ssize_t result) {
    if (call == "read" && file == saves / "a.ini") bytesRead += result;
    return 0;
  };
  EXPECT_EQ(file_text_read("a.ini").value().size(), disk::longest_read);
  EXPECT_EQ(bytesRead, disk::longest_read + 1);
}

TEST_F(Saves, AFileAsLongAsIsReadIsReadWholeAndALongerOneIsKeptWholeThoughWhatIsReadIsSound) {
  const std::string first = "[s]\nkept=7\n";
  const std::string last = "[t]\nlast=1\n";
  const std::string kept = "Cannot read all of [^\n]*a.ini: it is kept whole as [^\n]*a.ini.damaged\\. [^\n]*\n";
  struct Case {
    const char* name;
    std::string start;
    /// Of the whole file.
    std::uintmax_t length;
    /// Whether the last line is read, as it is when only the line end after it is not.
    bool isLastRead;
    std::string said;
  };
  const std::vector<Case> cases{
      {"as long as is read", first, disk::longest_read, true, ""},
      {"a byte longer", first, disk::longest_read + 1, true, kept},
      {"longer by a line", first, disk::longest_read + first.size() + last.size(), false, kept},
      // What a save leaves out lies in what was not read, too.
      {"longer, with more entries than a save keeps", junk_entries() + first, disk::longest_read + 1, true, kept},
  };
  for (const auto& [name, start, length, isLastRead, said] : cases) {
    SCOPED_TRACE(name);
    const std::string text = start + std::string(length - start.size() - last.size(), '\n') + last;
    file_text_write("a.ini", text);
    IniFile ini("a.ini");
    EXPECT_EQ(ini.read_real("s", "kept"), 7);
    EXPECT_EQ(ini.read_real("t", "last").has_value(), isLastRead);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ini.save());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex(said));
    EXPECT_EQ(fs::exists(saves / "a.ini.damaged"), !said.empty());
    if (!said.empty()) {
      EXPECT_TRUE(contents(saves / "a.ini.damaged") == text);
    }
    startAfresh();
  }
}

TEST_F(Saves, ASaveKeepsAsManyEntriesAsItCanAndKeepsTheFileWholeBesideItOnlyWhenThereAreMore) {
  const auto players = [](int count) {
    std::string entries = "[theirs]\n";
    for (int i = 0; i < count; ++i) entries += "p" + std::to_string(i) + "=1\n";
    return entries;
  };
  // Beside the one that the game writes.
  for (const auto& [count, isCut] : {std::pair(499, false), {500, true}}) {
    SCOPED_TRACE(count);
    file_text_write("a.ini", players(count));
    IniFile ini("a.ini");
    ini.write_real("s", "kept", 8);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ini.save());
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        testing::MatchesRegex(isCut ? "Cannot save all of [^\n]*a.ini: it holds more than a save keeps\\. It is "
                                      "kept whole as [^\n]*a.ini.damaged, [^\n]*\n"
                                    : ""));
    const std::string saved = contents(saves / "a.ini");
    EXPECT_EQ(std::ranges::count(saved, '='), 500);
    EXPECT_EQ(IniFile("a.ini").read_real("s", "kept"), 8);
    EXPECT_EQ(IniFile("a.ini").read_real("theirs", "p498"), 1);
    EXPECT_EQ(fs::exists(saves / "a.ini.damaged"), isCut);
    if (isCut) {
      EXPECT_EQ(contents(saves / "a.ini.damaged"), players(count));
    }
    startAfresh();
  }
}

TEST_F(Saves, ACopyThatCannotBeComparedIsNotTakenForTheCopy) {
  const std::string damaged = "[s]\nkept=7\nlost=\"";
  // Of the same length: only its bytes tell it from the copy.
  const std::string other = "[s]\nkept=1\nlost=\"";
  const std::string unknownValue = "[s]\nkept=x\n";
  const auto failingOnce = [](const char* failing, std::string_view failed, bool isAtTheEnd) {
    return [=, hasFailed = false](std::string_view call, const fs::path& file, ssize_t result) mutable {
      if (call != failed || file.filename() != failing || (isAtTheEnd && result != 0)) return 0;
      return std::exchange(hasFailed, true) ? 0 : EIO;
    };
  };
  struct Case {
    const char* name;
    const std::string& read;
    /// What was kept beside it before.
    std::string kept;
    std::function<int(std::string_view call, const fs::path& file, ssize_t result)> fault;
  };
  const std::vector<Case> cases{
      {"the file's first read as the two are compared", damaged, other, failingOnce("a.ini", "pread", false)},
      {"the copy's first read as the two are compared", damaged, other, failingOnce("a.ini.damaged", "pread", false)},
      // A copy that holds the value the game cannot read, and more, is looked into for that value.
      {"the copy's last read as it is looked into", unknownValue, unknownValue + "[t]\nmore=1\n",
       failingOnce("a.ini.damaged", "read", true)},
  };
  for (const auto& [name, read, kept, failure] : cases) {
    SCOPED_TRACE(name);
    file_text_write("a.ini", read);
    std::ofstream(saves / "a.ini.damaged") << kept;
    fault = failure;
    IniFile ini("a.ini");
    ini.read_real("s", "kept");
    ini.write_real("s", "kept", 8);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ini.save());
    fault = nullptr;
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("kept whole as " + (saves / "a.ini.damaged.2").string() + "."));
    EXPECT_EQ(contents(saves / "a.ini.damaged"), kept);
    EXPECT_EQ(contents(saves / "a.ini.damaged.2"), read);
    startAfresh();
  }
}

TEST_F(Saves, AReadOrAWriteThatASignalInterruptsIsMadeAgain) {
  for (const std::string_view interrupted : {"read", "write"}) {
    SCOPED_TRACE(interrupted);
    bool hasInterrupted = false;
    interrupts = [&](std::string_view call, const fs::path& file) {
      return call == interrupted && file.filename().string().starts_with("a.ini") &&
             !std::exchange(hasInterrupted, true);
    };
    EXPECT_TRUE(file_text_write("a.ini", "[s]\nkept=7\n"));
    EXPECT_EQ(file_text_read("a.ini"), "[s]\nkept=7\n");
    interrupts = nullptr;
    EXPECT_TRUE(hasInterrupted);
    EXPECT_EQ(contents(saves / "a.ini"), "[s]\nkept=7\n");
    startAfresh();
  }
}

/// What the heap has handed out and not taken back.
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

std::string repeated(std::string_view line, int times) {
  std::string text;
  text.reserve(line.size() * times);
  for (int time = 0; time < times; ++time) text += line;
  return text;
}

TEST_F(Saves, WhatAFileCostsToReadIsBoundedByWhatItsEntriesCost) {
  const std::string good = "[s]\nkept=7\n";
  const std::string longSection = "[" + std::string(126, 's') + "]\n";
  // Lines with no key cost nothing, as they are passed over; each of the others costs its section's letters too.
  for (const auto& [crafted, isReadToItsEnd] : {std::pair(good + longSection + repeated("=b\n", 4'300'000), true),
                                                {good + repeated("a=b\n", 10'000'000), false},
                                                {good + longSection + repeated("a=b\n", 65'000), false}}) {
    file_text_write("a.ini", crafted + "[t]\nlast=1\n");
    const std::size_t before = heapInUse();
    IniFile ini("a.ini");
    EXPECT_LT(heapInUse() - before, 40U << 20U);
    EXPECT_EQ(ini.read_real("s", "kept"), 7);
    EXPECT_EQ(ini.read_real("t", "last").has_value(), isReadToItsEnd);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ini.save());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("Cannot read all of"));
    EXPECT_TRUE(contents(saves / "a.ini.damaged") == crafted + "[t]\nlast=1\n");
    fs::remove(saves / "a.ini.damaged");
  }
}

TEST(UnwritableSaves, AreReportedOnceAsEachSpellOfFailuresBegins) {
  const TemporaryFolder folder;
  struct Case {
    const char* name;
    /// The files saved in turn, each with whether its save fails.
    std::vector<std::pair<const char*, bool>> saves;
    int said;
  };
  const std::vector<Case> cases{
      {"the folder fails, comes back and fails again",
       {{"a.ini", true}, {"b.ini", true}, {"a.ini", false}, {"b.ini", false}, {"a.ini", true}, {"b.ini", true}},
       2},
      {"one file fails while another succeeds",
       {{"a.ini", true}, {"b.ini", false}, {"a.ini", true}, {"b.ini", false}},
       1},
      {"one of two files comes back", {{"a.ini", true}, {"b.ini", true}, {"a.ini", false}, {"a.ini", true}}, 1},
  };
  bool isFailing = false;
  fault = [&](std::string_view call, const fs::path& file, ssize_t /*result*/) {
    return isFailing && call == "fsync" && file.filename().string().find(".new.") != std::string::npos ? EIO : 0;
  };
  for (const auto& [name, saved, said] : cases) {
    SCOPED_TRACE(name);
    const Storage storage(folder.path() / name);
    testing::internal::CaptureStderr();
    for (const auto& [file, fails] : saved) {
      isFailing = fails;
      EXPECT_EQ(file_text_write(file, "[s]\r\n"), !fails) << file;
    }
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), said);
  }
  fault = nullptr;
}

TEST(UnwritableSaves, SayWhyTheyCannotBeSaved) {
  const TemporaryFolder folder;
  // So that the one the game works as, in place of root, is let in.
  fs::permissions(folder.path(), fs::perms(0755));
  fs::create_directory(folder.path() / "read-only");
  fs::create_directory(folder.path() / "locked");
  // Where the tests run as root: a folder of another's, which the game does not take for the player's.
  fs::create_directory(folder.path() / "theirs");
  lchown((folder.path() / "theirs").c_str(), nobody + 1, nobody + 1);
  // Of another's too, on a disk mounted read-only, where nothing can be made.
  const fs::path onReadOnlyDisk = folder.path() / "theirs on a read-only disk";
  fs::create_directory(onReadOnlyDisk);
  lchown(onReadOnlyDisk.c_str(), nobody + 1, nobody + 1);
  openFailure = [&](const char* path, int flags) {
    return (flags & O_CREAT) != 0 && fs::path(path).parent_path() == onReadOnlyDisk ? EROFS : 0;
  };
  std::ofstream(folder.path() / "file") << "";
  SimulatedClock clock;
  const Notices notices(clock);
  struct Case {
    const char* name;
    fs::path saves;
    std::optional<fs::path> denied;
    std::string cause;
  };
  const std::vector<Case> cases{
      {"a read-only folder", folder.path() / "read-only", folder.path() / "read-only", "Permission denied"},
      {"a read-only folder of another's", folder.path() / "theirs", folder.path() / "theirs", "Permission denied"},
      {"a folder that cannot be made in a read-only one", folder.path() / "locked/saves", folder.path() / "locked",
       "Permission denied"},
      {"a folder that cannot be made where a file is", folder.path() / "file/saves", std::nullopt, "Not a directory"},
      {"a folder of another's on a read-only disk", onReadOnlyDisk, std::nullopt, "Read-only file system"},
  };
  for (const auto& [name, saves, denied, cause] : cases) {
    SCOPED_TRACE(name);
    // Once what was shown before has gone.
    clock.sleep_until(clock.now() + 2 * Notices::shown_seconds * 1e6);
    std::optional<Denied> readOnly;
    if (denied) readOnly.emplace(*denied, fs::perms(0555));
    const Storage storage(saves);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(file_text_write("a.txt", "text"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("Cannot save [^\n]*a.txt: " + cause + "\\. [^\n]*\n"));
    EXPECT_THAT(notices.shown(), testing::Contains(in_capitals("Progress is not saved: " + cause)));
    EXPECT_THAT(notices.shown(), testing::Contains(in_capitals("The save folder cannot be locked: " + cause)));
  }
  openFailure = nullptr;
}

TEST(WhatTheSavesSay, IsShownInTheWindowWithoutItsPaths) {
  const TemporaryFolder folder;
  struct Case {
    const char* name;
    fs::path saves;
    /// What lies at the save's name before the game reads it, if anything.
    std::function<void(const fs::path& file)> plant;
    const char* said;
    const char* shown;
  };
  const std::vector<Case> cases{
      {"a folder that cannot be made", "/dev/null/saves", nullptr, "Cannot save /dev/null/saves/a.ini: Not a directory",
       "PROGRESS IS NOT SAVED: NOT A DIRECTORY"},
      {"what cannot be read at a save's name", folder.path() / "unreadable",
       [](const fs::path& file) { fs::create_directories(file); }, "Cannot read ",
       "PROGRESS IS NOT SAVED: A SAVE COULD NOT BE READ (IS A DIRECTORY). START THE GAME AGAIN TO PLAY ON IT"},
      {"a save cut short", folder.path() / "damaged",
       [](const fs::path& file) { std::ofstream(file) << "[s]\nkept=7\nlost=\"12"; }, "Cannot read all of ",
       "PART OF A SAVE CANNOT BE READ: IT IS KEPT WHOLE AS A COPY"},
      {"a save of more entries than a save keeps", folder.path() / "long",
       [](const fs::path& file) { std::ofstream(file) << junk_entries(); }, "Cannot save all of ",
       "A SAVE HOLDS MORE THAN IS KEPT: IT IS KEPT WHOLE AS A COPY"},
  };
  for (const auto& [name, saves, plant, said, shown] : cases) {
    SCOPED_TRACE(name);
    SimulatedClock clock;
    const Notices notices(clock);
    const Storage storage(saves);
    if (plant) plant(saves / "a.ini");
    testing::internal::CaptureStderr();
    IniFile ini("a.ini");
    ini.write_real("s", "kept", 8);
    ini.save();
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_THAT(stderrText, testing::HasSubstr(said));
    // A folder that cannot be made cannot be locked either, and that is said as well.
    EXPECT_THAT(notices.shown(), testing::Contains(shown));
    EXPECT_THAT(shown, testing::Not(testing::HasSubstr("/")));
  }
}

/// What a folder holds: each name, and the bytes of what is a file.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
  std::map<std::string, std::string> held;
  for (const auto& entry : fs::directory_iterator(folder)) {
    held[entry.path().filename()] = entry.is_regular_file() ? contents(entry.path()) : "";
  }
  return held;
}

TEST(UnwritableSaves, AreReportedOnceShownAtEachSaveAndNotAtAllOnceDetached) {
  const TemporaryFolder writable;
  // Where the game runs: a game with no save folder makes nothing there.
  const TemporaryFolder working;
  const fs::path before = fs::current_path();
  fs::current_path(working.path());
  SimulatedClock clock;
  const Notices notices(clock);
  struct Case {
    fs::path folder;
    bool isDetached;
    std::vector<std::string> shown;
  };
  for (const auto& [folder, isDetached, shown] : std::vector<Case>{
           {"/dev/null/saves", false, {"PROGRESS IS NOT SAVED: NOT A DIRECTORY"}},
           {fs::path(), false, {"PROGRESS IS NOT SAVED: THERE IS NO SAVE FOLDER"}},
           {writable.path(), true, {}},
       }) {
    SCOPED_TRACE(folder);
    Storage storage(folder);
    if (isDetached) storage.detach();
    testing::internal::CaptureStderr();
    for (const char* name : {"a.txt", "b.txt", "a.txt"}) {
      // Once what was shown before has gone.
      clock.sleep_until(clock.now() + 2 * Notices::shown_seconds * 1e6);
      EXPECT_FALSE(file_text_write(name, "text"));
      EXPECT_EQ(notices.shown(), shown);
    }
    // What a look saves again is not shown, though it fails again.
    clock.sleep_until(clock.now() + 2 * Notices::shown_seconds * 1e6);
    storage.look();
    EXPECT_THAT(notices.shown(), IsEmpty());
    EXPECT_EQ(file_text_read("a.txt"), std::nullopt);
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), isDetached ? 0 : 1);
  }
  fs::current_path(before);
  // Only what holds the folder for the game.
  EXPECT_THAT(snapshot(writable.path()), ElementsAre(testing::Key("ixla.lock")));
  EXPECT_THAT(snapshot(working.path()), IsEmpty());
}

/// An environment variable set to `value`, or unset where that is null, while it lives.
class Setting {
 public:
  Setting(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    set(value);
  }
  Setting(const Setting&) = delete;
  Setting& operator=(const Setting&) = delete;
  ~Setting() { set(old_ ? old_->c_str() : nullptr); }

 private:
  void set(const char* value) { value != nullptr ? setenv(name_, value, 1) : unsetenv(name_); }

  const char* name_;
  std::optional<std::string> old_;
};

TEST(SaveFolder, IsWhereTheDesktopsRulesPutIt) {
  const TemporaryFolder home;
  const std::string homePath = home.path().string();
  const std::string dataHome = (home.path() / "data").string();
  const fs::path inHome = home.path() / ".local/share/Ixla";
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  const fs::path fromUsers = fs::path(user->pw_dir) / ".local/share/Ixla";
  struct Case {
    const char* dataHome;
    const char* home;
    fs::path folder;
  };
  for (const auto& [data, homeValue, folder] : std::vector<Case>{
           {dataHome.c_str(), homePath.c_str(), home.path() / "data/Ixla"},
           {nullptr, homePath.c_str(), inHome},
           // As `export XDG_DATA_HOME=$XDG_DATA_HOME` leaves it.
           {"", homePath.c_str(), inHome},
           {"relative/data", homePath.c_str(), inHome},
           {"", nullptr, fromUsers},
           {nullptr, "", fromUsers},
       }) {
    SCOPED_TRACE(std::string("XDG_DATA_HOME ") + (data != nullptr ? data : "unset") + ", HOME " +
                 (homeValue != nullptr ? homeValue : "unset"));
    const Setting dataSetting("XDG_DATA_HOME", data);
    const Setting homeSetting("HOME", homeValue);
    EXPECT_EQ(user_save_folder("Ixla"), folder);
    if (folder.string().starts_with(homePath)) {
      const Storage storage(user_save_folder("Ixla"));
      EXPECT_TRUE(file_text_write("a.txt", "text"));
      EXPECT_EQ(contents(folder / "a.txt"), "text");
    }
  }
}

TEST(SaveFolder, IsMadeForThePlayerAloneAndOneThereKeepsItsMode) {
  const mode_t usualMask = umask(022);
  const TemporaryFolder home;
  fs::permissions(home.path(), fs::perms(0755));
  const Setting dataSetting("XDG_DATA_HOME", nullptr);
  const Setting homeSetting("HOME", home.path().c_str());
  const auto modeOf = [](const fs::path& path) { return fs::status(path).permissions(); };
  {
    const Storage storage(user_save_folder("Ixla"));
    for (const char* made : {".local", ".local/share", ".local/share/Ixla"}) {
      EXPECT_EQ(modeOf(home.path() / made), fs::perms::owner_all) << made;
    }
    EXPECT_EQ(modeOf(home.path() / ".local/share/Ixla/ixla.lock"), fs::perms::owner_read | fs::perms::owner_write);
    // Never made again once the game has found it: the next save waits for it.
    fs::remove_all(home.path() / ".local/share");
    EXPECT_FALSE(file_text_write("a.txt", "text"));
    EXPECT_FALSE(fs::exists(home.path() / ".local/share"));
  }
  EXPECT_EQ(modeOf(home.path()), fs::perms(0755));
  umask(usualMask);
}

using Owner = std::pair<uid_t, gid_t>;

/// A game on the folder in a process of its own, played by the user and group `player`, until it is killed. Unless
/// `isWaiting`, it plays at once; else it waits to be told, so that a game may be started in this process meanwhile.
class OtherGame {
 public:
  explicit OtherGame(const fs::path& folder, bool isWaiting = false, Owner player = {geteuid(), getegid()}) {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
      throw std::system_error(errno, std::generic_category());
    }
    process_ = fork();
    if (process_ == 0) {
      close(ends[0]);
      serve(folder, player, ends[1]);
    }
    close(ends[1]);
    line_ = ends[0];
    if (!isWaiting) play();
  }
  OtherGame(const OtherGame&) = delete;
  OtherGame& operator=(const OtherGame&) = delete;
  ~OtherGame() {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    close(line_);
  }

  /// Whether it was let into the folder.
  bool play() { return isPlaying_ = ask("p"); }
  bool isPlaying() const { return isPlaying_; }
  /// Whether it saved the file. Neither may hold a line break.
  bool save(const std::string& name, const std::string& text) { return ask("s" + name + '\n' + text + '\n'); }

 private:
  [[noreturn]] static void serve(const fs::path& folder, Owner player, int line) {
    if (player.first != geteuid() &&
        (setgroups(0, nullptr) != 0 || setgid(player.second) != 0 || setuid(player.first) != 0)) {
      std::_Exit(1);
    }
    const auto takeLine = [&] {
      std::string taken;
      char letter = 0;
      while (recv(line, &letter, 1, 0) == 1 && letter != '\n') taken += letter;
      return taken;
    };
    std::optional<Storage> storage;
    char command = 0;
    while (recv(line, &command, 1, 0) == 1) {
      bool isDone = false;
      if (command == 'p') {
        // Should it wait on what lies in the folder, or be refused it, it says so and the test goes on without it.
        alarm(60);
        try {
          storage.emplace(folder);
          isDone = true;
        } catch (const FolderInUse&) {
        }
        alarm(0);
      } else {
        const std::string name = takeLine();
        const std::string text = takeLine();
        isDone = storage && file_text_write(name, text);
      }
      if (send(line, isDone ? "y" : "n", 1, MSG_NOSIGNAL) != 1) break;
    }
    std::_Exit(1);
  }

  bool ask(const std::string& command) const {
    char answer = 0;
    return send(line_, command.data(), command.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(command.size()) &&
           recv(line_, &answer, 1, 0) == 1 && answer == 'y';
  }

  pid_t process_ = -1;
  int line_ = -1;
  bool isPlaying_ = false;
};

/// The owner and group of all that lies in the folder, by its path there, links not followed.
std::map<std::string, Owner> owners_in(const fs::path& folder) {
  std::map<std::string, Owner> owners;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    struct stat status {};
    EXPECT_EQ(lstat(entry.path().c_str(), &status), 0) << entry.path();
    owners[fs::relative(entry.path(), folder)] = {status.st_uid, status.st_gid};
  }
  return owners;
}

/// What a game run as root with `home` as its home makes there: its save folder and lock, a save, and the copy of a
/// damaged save kept beside it, saying nothing but that it is kept. `meanwhile` is done while it plays.
void play_as_root_in(const fs::path& home, const std::function<void()>& meanwhile = nullptr) {
  const Setting dataSetting("XDG_DATA_HOME", nullptr);
  const Setting homeSetting("HOME", home.c_str());
  testing::internal::CaptureStderr();
  {
    const Storage storage(user_save_folder("Ixla"));
    EXPECT_TRUE(file_text_write("b.txt", "root's"));
    std::ofstream(home / ".local/share/Ixla/a.ini") << "[s]\nkept=7\nlost=\"";
    IniFile ini("a.ini");
    ini.write_real("s", "kept", 8);
    EXPECT_TRUE(ini.save());
    if (meanwhile) meanwhile();
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("Cannot read all of [^\n]*\n"));
}

/// The player whose home a game run as root plays in: a user and a group of other numbers, so that each is found where
/// it belongs.
const Owner playerAndGroup{nobody, nobody - 1};

/// What `play_as_root_in` makes in a home.
const std::vector<std::string> madeByAGame{".local",
                                           ".local/share",
                                           ".local/share/Ixla",
                                           ".local/share/Ixla/ixla.lock",
                                           ".local/share/Ixla/a.ini",
                                           ".local/share/Ixla/a.ini.damaged",
                                           ".local/share/Ixla/b.txt"};

TEST(SaveFolder, MadeByAGameRunAsRootInThePlayersHomeIsThePlayersAndLetsThePlayersOwnGameIn) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make files for another user";
  for (const mode_t homeMode : {0755, 0700}) {
    SCOPED_TRACE(homeMode == 0755 ? "a home that others may look into" : "a home for the player alone");
    const TemporaryFolder home;
    chown(home.path().c_str(), playerAndGroup.first, playerAndGroup.second);
    chmod(home.path().c_str(), homeMode);
    const fs::path saves = home.path() / ".local/share/Ixla";
    OtherGame players(saves, true, playerAndGroup);
    // The lock that root's game holds is the player's, and keeps the player's own game out while root's plays.
    play_as_root_in(home.path(), [&] { EXPECT_FALSE(players.play()); });
    std::map<std::string, Owner> playersAll;
    for (const std::string& made : madeByAGame) playersAll[made] = playerAndGroup;
    EXPECT_EQ(owners_in(home.path()), playersAll);
    EXPECT_TRUE(players.play());
    EXPECT_TRUE(players.save("b.txt", "the player's"));
    EXPECT_EQ(contents(saves / "b.txt"), "the player's");
  }
}

TEST(SaveFolder, MadeByAGameRunAsRootIsRootsInAFolderOfRootsOrWhereItCannotBeGivenAndWhatWasThereKeepsItsOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make files for another user";
  const Owner roots{geteuid(), getegid()};
  const Owner& players = playerAndGroup;
  struct Case {
    const char* name;
    Owner home;
    /// What lies in the home before the game plays, with its owner: a folder, where its name ends in '/'.
    std::vector<std::pair<std::string, Owner>> there;
    /// Those of what the game makes that are the player's: the rest are root's.
    std::set<std::string> playersMade;
    int chownFailure = 0;
  };
  const std::vector<Case> cases{
      // Its group is another's, as of a home shared with a group.
      {"root's own home", {roots.first, nobody}, {}, {}},
      {"a folder of root's in the player's home", players, {{".local/", roots}}, {}},
      {"a lock of root's in the player's folder",
       players,
       {{".local/", players},
        {".local/share/", players},
        {".local/share/Ixla/", players},
        {".local/share/Ixla/ixla.lock", roots}},
       {".local/share/Ixla/a.ini", ".local/share/Ixla/a.ini.damaged", ".local/share/Ixla/b.txt"}},
      {"the player's home on a share that takes root for nobody, or on FAT", players, {}, {}, EPERM},
  };
  for (const auto& [name, homeOwner, there, playersMade, failure] : cases) {
    SCOPED_TRACE(name);
    const TemporaryFolder home;
    chown(home.path().c_str(), homeOwner.first, homeOwner.second);
    std::map<std::string, Owner> expected;
    for (const std::string& made : madeByAGame) expected[made] = playersMade.contains(made) ? players : roots;
    for (const auto& [path, owner] : there) {
      const fs::path made = home.path() / path;
      if (path.ends_with('/')) {
        fs::create_directories(made);
      } else {
        std::ofstream(made) << "";
      }
      chown(made.c_str(), owner.first, owner.second);
      expected[path.substr(0, path.find_last_not_of('/') + 1)] = owner;
    }
    chownFailure = failure;
    play_as_root_in(home.path());
    chownFailure = 0;
    EXPECT_EQ(owners_in(home.path()), expected);
  }
}

TEST(SaveFolder, MadeByAGameRunAsRootThroughThePlayersLinkToADriveIsThePlayers) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make files for another user";
  const Owner roots{geteuid(), getegid()};
  const TemporaryFolder home;
  chown(home.path().c_str(), playerAndGroup.first, playerAndGroup.second);
  // Folders left by an earlier game run as root, and in them the player's link to a stick with nothing on it yet.
  fs::create_directories(home.path() / ".local/share");
  fs::create_directory(home.path() / "stick");
  chown((home.path() / "stick").c_str(), playerAndGroup.first, playerAndGroup.second);
  fs::create_symlink("../../stick/Ixla", home.path() / ".local/share/Ixla");
  lchown((home.path() / ".local/share/Ixla").c_str(), playerAndGroup.first, playerAndGroup.second);
  play_as_root_in(home.path());
  std::map<std::string, Owner> expected{{".local", roots}, {".local/share", roots}};
  for (const std::string& made : madeByAGame) {
    if (made.starts_with(".local/share/Ixla/")) expected["stick/Ixla/" + made.substr(18)] = playerAndGroup;
  }
  // The link is listed by where it leads.
  expected["stick"] = expected["stick/Ixla"] = playerAndGroup;
  EXPECT_EQ(owners_in(home.path()), expected);
}

TEST(SaveFolder, MadeByAGameRunAsRootGivesNothingAwayThroughALinkPutInItsPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make files for another user";
  const TemporaryFolder home;
  chown(home.path().c_str(), playerAndGroup.first, playerAndGroup.second);
  const TemporaryFolder roots;
  // The player puts a link to a folder of root's in place of the first folder the game makes, just as it is made.
  afterMaking = [&](const char* path) {
    if (path != home.path() / ".local") return;
    fs::remove(path);
    fs::create_symlink(roots.path(), path);
  };
  play_as_root_in(home.path());
  afterMaking = nullptr;
  struct stat status {};
  ASSERT_EQ(stat(roots.path().c_str(), &status), 0);
  EXPECT_EQ(Owner(status.st_uid, status.st_gid), Owner(geteuid(), getegid()));
}

class OneGameToAFolder : public testing::Test {
 protected:
  ~OneGameToAFolder() override {
    lockFailure = 0;
    lockInterruptions = 0;
    isLockForWritersOnly = false;
    afterOpening = nullptr;
    afterRenaming = nullptr;
  }
};

TEST_F(OneGameToAFolder, ASecondIsRefusedWithoutTouchingItUntilTheFirstIsKilled) {
  const TemporaryFolder folder;
  const fs::path saves = folder.path() / "saves";
  auto first = std::make_unique<OtherGame>(saves);
  ASSERT_TRUE(first->isPlaying());
  // A damaged save and stale drafts, of a save and of a lock put in place, which a game would keep and clear.
  std::ofstream(saves / "a.ini") << "[s]\nkept=7\nlost=\"";
  for (const char* draft : {"a.ini.new.1.1", "ixla.lock.new.1.1"}) {
    std::ofstream(saves / draft) << "[s]\n";
    fs::last_write_time(saves / draft, fs::file_time_type());
  }
  const auto before = snapshot(saves);
  try {
    const Storage second(saves);
    ADD_FAILURE() << "a second game was let in";
  } catch (const FolderInUse& inUse) {
    EXPECT_THAT(inUse.what(), testing::HasSubstr("another game is using the save folder " + saves.string() + "."));
  }
  EXPECT_EQ(snapshot(saves), before);

  first.reset();
  const Storage next(saves);
  EXPECT_FALSE(fs::exists(saves / "ixla.lock.new.1.1"));
  IniFile ini("a.ini");
  EXPECT_EQ(ini.read_real("s", "kept"), 7);
  testing::internal::CaptureStderr();
  EXPECT_TRUE(ini.save());
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("kept whole as"));
  EXPECT_FALSE(fs::exists(saves / "a.ini.new.1.1"));
}

TEST_F(OneGameToAFolder, WhereItsFileSystemHasNoLocksGamesGoOnAsBeforeAndSaySoOnce) {
  for (const int failure : {ENOLCK, EOPNOTSUPP, EINVAL}) {
    SCOPED_TRACE(std::strerror(failure));
    lockFailure = 0;
    const TemporaryFolder folder;
    const OtherGame first(folder.path());
    ASSERT_TRUE(first.isPlaying());
    const SimulatedClock clock;
    const Notices notices(clock);
    testing::internal::CaptureStderr();
    lockFailure = failure;
    Storage second(folder.path());
    EXPECT_TRUE(file_text_write("a.txt", "text"));
    // The lock that the first game holds is where it was, and this game, which holds nothing, goes on saving.
    EXPECT_TRUE(second.keep_hold());
    EXPECT_TRUE(file_text_write("a.txt", "more"));
    EXPECT_EQ(file_text_read("a.txt"), "more");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("Cannot hold the save folder " + folder.path().string() +
                                      " for this game alone: " + std::strerror(failure) + "\\. [^\n]*\n"));
    EXPECT_THAT(notices.shown(),
                ElementsAre(in_capitals(std::string("The save folder cannot be locked: ") + std::strerror(failure))));
  }
}

TEST_F(OneGameToAFolder, WhatIsPlantedAtTheNameOfItsLockIsNeitherFollowedNorWrittenAndIsReplacedWhereItCanBe) {
  const TemporaryFolder outside;
  const fs::path lock = "ixla.lock";
  std::ofstream(outside.path() / "theirs") << "theirs";
  std::vector<int> readers;
  struct Plant {
    const char* name;
    std::function<void(const fs::path& saves)> plant;
    /// A folder cannot be renamed over, and so holds nothing.
    bool isReplaced;
  };
  const std::vector<Plant> plants{
      {"a link to a file", [&](const fs::path& saves) { fs::create_symlink(outside.path() / "theirs", saves / lock); },
       true},
      {"a link to nothing", [&](const fs::path& saves) { fs::create_symlink(outside.path() / "made", saves / lock); },
       true},
      {"a folder", [&](const fs::path& saves) { fs::create_directory(saves / lock); }, false},
      {"a pipe", [&](const fs::path& saves) { mkfifo((saves / lock).c_str(), 0600); }, true},
      {"a pipe that is read",
       [&](const fs::path& saves) {
         mkfifo((saves / lock).c_str(), 0600);
         // Open while the games play, so that whoever opens it to write is let in at once.
         readers.push_back(open((saves / lock).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
       },
       true}};
  for (const auto& [name, plant, isReplaced] : plants) {
    SCOPED_TRACE(name);
    const TemporaryFolder folder;
    plant(folder.path());
    const OtherGame first(folder.path());
    const auto play = [&] {
      alarm(60);
      try {
        const Storage second(folder.path());
        std::_Exit(file_text_write("a.txt", "text") ? 0 : 1);
      } catch (const FolderInUse&) {
        std::_Exit(2);
      }
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(isReplaced ? 2 : 0),
                isReplaced ? "^$" : "^Cannot hold [^\n]*: Is a directory\\. [^\n]*\n$");
    EXPECT_TRUE(first.isPlaying());
    EXPECT_EQ(fs::is_regular_file(fs::symlink_status(folder.path() / lock)), isReplaced);
    EXPECT_EQ(contents(outside.path() / "theirs"), "theirs");
    EXPECT_FALSE(fs::exists(outside.path() / "made"));
    EXPECT_EQ(snapshot(folder.path()).contains("a.txt"), !isReplaced);
    EXPECT_EQ(snapshot(folder.path()).size(), 1 + static_cast<std::size_t>(!isReplaced));
  }
  for (const int reader : readers) close(reader);
}

TEST_F(OneGameToAFolder, ALockPutInPlaceIsHeldBeforeItIsThereAndOnlyWhileItIsThere) {
  // What another game does the moment the lock has been put in place of a link planted at its name.
  struct Case {
    const char* name;
    bool isAnothersPut;
  };
  for (const auto& [name, isAnothersPut] : {Case{"it tries to hold it", false}, {"it puts a lock of its own", true}}) {
    SCOPED_TRACE(name);
    const TemporaryFolder folder;
    const fs::path lock = folder.path() / "ixla.lock";
    fs::create_symlink("nowhere", lock);
    std::optional<disk::Handle> theirs;
    afterRenaming = [&](const char* to) {
      if (to != lock || theirs) return;
      const fs::path made = isAnothersPut ? folder.path() / "theirs" : lock;
      theirs.emplace(open(made.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
      EXPECT_EQ(flock(theirs->get(), LOCK_EX | LOCK_NB) == 0, isAnothersPut);
      if (isAnothersPut) fs::rename(made, lock);
    };
    try {
      const Storage game(folder.path());
      EXPECT_FALSE(isAnothersPut) << "a game was let in where another holds the folder";
    } catch (const FolderInUse&) {
      EXPECT_TRUE(isAnothersPut);
    }
    EXPECT_TRUE(theirs);
    EXPECT_EQ(snapshot(folder.path()).size(), 1);
  }
}

/// What a player or another program does to a game's lock while it plays: removes it, taking it for a leftover of a
/// crash, or renames a file over it, as tar, unzip or a sync tool does.
const std::vector<std::pair<const char*, std::function<void(const fs::path& lock)>>> lockChanges{
    {"removed", [](const fs::path& lock) { fs::remove(lock); }},
    {"replaced by a rename",
     [](const fs::path& lock) {
       std::ofstream(lock.string() + ".unpacked");
       fs::rename(lock.string() + ".unpacked", lock);
     }},
};

TEST_F(OneGameToAFolder, AGameStartedOnceTheFirstHasFoundItsLockRemovedOrReplacedIsRefused) {
  for (const auto& [change, apply] : lockChanges) {
    for (const bool isFoundBySaving : {false, true}) {
      SCOPED_TRACE(std::string(change) + (isFoundBySaving ? ", found by a save" : ", found by a look"));
      const TemporaryFolder folder;
      OtherGame second(folder.path(), true);
      const Storage first(folder.path());
      apply(folder.path() / "ixla.lock");
      EXPECT_TRUE(isFoundBySaving ? file_text_write("a.ini", "first") : Storage::current().keep_hold());
      EXPECT_FALSE(second.play());
      EXPECT_TRUE(file_text_write("a.ini", "first again"));
      EXPECT_EQ(contents(folder.path() / "a.ini"), "first again");
    }
  }
}

TEST_F(OneGameToAFolder, AGameThatFindsItsFolderTakenSavesNothingMoreAndSaysSoOnce) {
  for (const auto& [change, apply] : lockChanges) {
    for (const bool isFoundBySaving : {false, true}) {
      SCOPED_TRACE(std::string(change) + (isFoundBySaving ? ", found by a save" : ", found by a look"));
      const TemporaryFolder folder;
      OtherGame second(folder.path(), true);
      SimulatedClock clock;
      const Notices notices(clock);
      Storage first(folder.path());
      ASSERT_TRUE(file_text_write("a.ini", "first"));
      apply(folder.path() / "ixla.lock");
      ASSERT_TRUE(second.play());
      ASSERT_TRUE(second.save("a.ini", "second"));
      testing::internal::CaptureStderr();
      if (!isFoundBySaving) {
        EXPECT_FALSE(first.keep_hold());
      }
      EXPECT_FALSE(file_text_write("a.ini", "first again"));
      EXPECT_FALSE(file_text_write("b.ini", "first"));
      EXPECT_FALSE(first.keep_hold());
      // Shown at each save, though said once.
      for (int save = 0; save < 2; ++save) {
        clock.sleep_until(clock.now() + 2 * Notices::shown_seconds * 1e6);
        EXPECT_FALSE(file_text_write("a.ini", "first once more"));
        EXPECT_THAT(notices.shown(), ElementsAre("PROGRESS IS NOT SAVED: ANOTHER GAME USES ITS FOLDER"));
      }
      EXPECT_THAT(testing::internal::GetCapturedStderr(),
                  testing::MatchesRegex("Another game has taken the save folder " + folder.path().string() +
                                        " [^\n]*\\. This game saves nothing more there[^\n]*\n"));
      EXPECT_THAT(notices.shown(), ElementsAre("PROGRESS IS NOT SAVED: ANOTHER GAME USES ITS FOLDER"));
      EXPECT_EQ(contents(folder.path() / "a.ini"), "second");
      EXPECT_FALSE(fs::exists(folder.path() / "b.ini"));
      EXPECT_TRUE(second.save("a.ini", "second again"));
    }
  }
}

TEST_F(OneGameToAFolder, AGameThatCouldNotLockItsFolderAtFirstAndFindsAnotherThereOnceItCanSavesNothingMore) {
  const TemporaryFolder folder;
  OtherGame second(folder.path(), true);
  const SimulatedClock clock;
  const Notices notices(clock);
  std::optional<Storage> first;
  {
    const Denied readOnly(folder.path(), fs::perms(0555));
    first.emplace(folder.path());
  }
  ASSERT_TRUE(second.play());
  ASSERT_TRUE(second.save("a.ini", "second"));
  testing::internal::CaptureStderr();
  first->look();
  EXPECT_FALSE(file_text_write("a.ini", "first"));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("Another game has taken the save folder "));
  EXPECT_THAT(notices.shown(), testing::Contains("PROGRESS IS NOT SAVED: ANOTHER GAME USES ITS FOLDER"));
  EXPECT_EQ(contents(folder.path() / "a.ini"), "second");
}

TEST_F(OneGameToAFolder, ALockThePlayerCannotWriteStillKeepsASecondGameOut) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can leave a lock that the player cannot open";
  constexpr uid_t player = nobody;
  struct Case {
    const char* name;
    uid_t lockOwner;
    mode_t lockMode;
    uid_t folderOwner;
    /// A folder restored from a read-only copy is 0555.
    mode_t folderMode;
    bool isReplaced;
    bool isKeptOut;
  };
  const std::vector<Case> cases{
      {"root's, left in the player's folder by a game run as root", 0, 0600, player, 0700, true, true},
      {"the player's, restored read-only", player, 0444, player, 0700, false, true},
      {"the player's, restored read-only in a read-only folder", player, 0444, player, 0555, false, true},
      {"root's, in a folder of root's that all may write", 0, 0600, 0, 0777, false, false},
  };
  for (const Case& left : cases) {
    SCOPED_TRACE(left.name);
    const TemporaryFolder folder;
    const fs::path lock = folder.path() / "ixla.lock";
    disk::Handle(open(lock.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    chown(lock.c_str(), left.lockOwner, left.lockOwner);
    chmod(lock.c_str(), left.lockMode);
    chown(folder.path().c_str(), left.folderOwner, left.folderOwner);
    chmod(folder.path().c_str(), left.folderMode);
    struct stat before {};
    stat(lock.c_str(), &before);
    const OtherGame first(folder.path(), false, {player, player});
    const OtherGame second(folder.path(), false, {player, player});
    EXPECT_TRUE(first.isPlaying());
    EXPECT_EQ(second.isPlaying(), !left.isKeptOut);
    struct stat after {};
    stat(lock.c_str(), &after);
    EXPECT_EQ(after.st_ino != before.st_ino, left.isReplaced);
    EXPECT_EQ(after.st_uid, left.isReplaced ? player : left.lockOwner);
    EXPECT_EQ(after.st_mode & 07777, left.isReplaced ? 0600 : left.lockMode);
    EXPECT_THAT(snapshot(folder.path()), ElementsAre(testing::Key("ixla.lock")));
  }
}

TEST_F(OneGameToAFolder, ALockRemovedAsItIsOpenedInAFolderOfAnothersThatThePlayerCannotWriteIsSaidToBeMissing) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can play a folder of another's";
  const TemporaryFolder folder;
  // So that the one the game works as, in place of root, is let in.
  fs::permissions(folder.path(), fs::perms(0755));
  const fs::path saves = folder.path() / "theirs";
  const fs::path lock = saves / "ixla.lock";
  fs::create_directory(saves);
  std::ofstream(lock) << "";
  lchown(saves.c_str(), nobody + 1, nobody + 1);
  const SimulatedClock clock;
  const Notices notices(clock);
  std::optional<Denied> readOnly(std::in_place, saves, fs::perms(0555));
  // The folder's owner removes it just as the game has found it there, taking it for a leftover of a crash.
  afterOpening = [&](const char* path) {
    if (path != lock || !fs::exists(lock)) return;
    readOnly.reset();
    fs::remove(lock);
    readOnly.emplace(saves, fs::perms(0555));
  };
  testing::internal::CaptureStderr();
  const Storage game(saves);
  afterOpening = nullptr;
  readOnly.reset();
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::MatchesRegex("Cannot hold the save folder " + saves.string() +
                                    " for this game alone: No such file or directory\\. [^\n]*\n"));
  EXPECT_THAT(notices.shown(), ElementsAre("THE SAVE FOLDER CANNOT BE LOCKED: NO SUCH FILE OR DIRECTORY"));
}

TEST_F(OneGameToAFolder, OnAFileSystemThatLocksOnlyForWritersALockThePlayerMayWriteKeepsASecondGameOut) {
  isLockForWritersOnly = true;
  const TemporaryFolder folder;
  for (const char* lock : {"made by the game", "left by an earlier game"}) {
    SCOPED_TRACE(lock);
    OtherGame second(folder.path(), true);
    testing::internal::CaptureStderr();
    {
      const Storage first(folder.path());
      EXPECT_FALSE(second.play());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(second.play());
  }
}

TEST_F(OneGameToAFolder, AGameWhoseLockThePlayersGameReplacesSavesNothingMoreAndSaysSo) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can leave a lock that the player cannot open";
  const TemporaryFolder folder;
  chown(folder.path().c_str(), nobody, nobody);
  OtherGame players(folder.path(), true, {nobody, nobody});
  const SimulatedClock clock;
  const Notices notices(clock);
  // A game run as root with the player's home, on a lock that only root may open, as a folder copied back as root
  // leaves it.
  close(open((folder.path() / "ixla.lock").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
  Storage roots(folder.path());
  ASSERT_TRUE(players.play());
  testing::internal::CaptureStderr();
  EXPECT_FALSE(roots.keep_hold());
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("Another game has taken the save folder"));
  EXPECT_THAT(notices.shown(), ElementsAre("PROGRESS IS NOT SAVED: ANOTHER GAME USES ITS FOLDER"));
  EXPECT_TRUE(players.save("a.ini", "the player's"));
  EXPECT_FALSE(file_text_write("a.ini", "root's"));
  EXPECT_EQ(contents(folder.path() / "a.ini"), "the player's");
}

TEST_F(OneGameToAFolder, ALockInterruptedBeforeItIsTakenIsTriedAgain) {
  const TemporaryFolder folder;
  OtherGame second(folder.path(), true);
  lockInterruptions = 1;
  const Storage first(folder.path());
  EXPECT_EQ(lockInterruptions, 0);
  EXPECT_FALSE(second.play());
}

TEST_F(OneGameToAFolder, ALockReplacedAsItIsTakenIsTakenUnderItsNameButNotTriedForEver) {
  struct Case {
    const char* name;
    /// How often a sync tool puts its own at the name between the game's opening the lock and its taking it.
    int replacements;
    bool isHeld;
  };
  for (const auto& [name, replacements, isHeld] :
       {Case{"once", 1, true}, {"at every try, as far as the test lets it", 20, false}}) {
    SCOPED_TRACE(name);
    const TemporaryFolder folder;
    const fs::path lock = folder.path() / "ixla.lock";
    std::ofstream(lock) << "";
    OtherGame second(folder.path(), true);
    int replaced = 0;
    afterOpening = [&](const char* path) {
      if (path == lock && replaced < replacements) {
        ++replaced;
        std::ofstream(lock.string() + ".synced") << "";
        fs::rename(lock.string() + ".synced", lock);
      }
    };
    testing::internal::CaptureStderr();
    const Storage first(folder.path());
    afterOpening = nullptr;
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        testing::MatchesRegex(isHeld ? "" : "Cannot hold the save folder [^\n]*: Device or resource busy\\. [^\n]*\n"));
    EXPECT_LT(replaced, 20);
    EXPECT_EQ(second.play(), !isHeld);
  }
}

TEST_F(OneGameToAFolder, AGameStartedWhileTheFolderIsAwayKeepsTheFirstOutOnceItIsFoundAgain) {
  const TemporaryFolder folder;
  const fs::path saves = folder.path() / "saves";
  OtherGame second(saves, true);
  const SimulatedClock clock;
  const Notices notices(clock);
  Storage first(saves);
  ASSERT_TRUE(file_text_write("a.ini", "first"));
  fs::rename(saves, folder.path() / "aside");
  EXPECT_FALSE(file_text_write("a.ini", "first again"));
  // A second game, launched meanwhile, finds no folder and makes one, as for a new player.
  ASSERT_TRUE(second.play());
  ASSERT_TRUE(second.save("a.ini", "second"));
  testing::internal::CaptureStderr();
  first.look();
  EXPECT_FALSE(file_text_write("a.ini", "first once more"));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("Another game has taken the save folder "));
  EXPECT_THAT(notices.shown(), testing::Contains("PROGRESS IS NOT SAVED: ANOTHER GAME USES ITS FOLDER"));
  EXPECT_EQ(contents(saves / "a.ini"), "second");
}

TEST_F(OneGameToAFolder, AFolderGoneForAWhileIsHeldAgainOnceItIsBack) {
  for (const bool isAnew : {false, true}) {
    SCOPED_TRACE(isAnew ? "back as a copy, as a drive mounted again" : "back as it was");
    const TemporaryFolder folder;
    const fs::path saves = folder.path() / "saves";
    const fs::path away = folder.path() / "away";
    OtherGame second(saves, true);
    Storage first(saves);
    ASSERT_TRUE(file_text_write("a.ini", "first"));
    testing::internal::CaptureStderr();
    // Twice, as on a drive pulled out and put back: the folder is gone, and cannot be made again where it was.
    for (int pulled = 0; pulled < 2; ++pulled) {
      fs::rename(saves, away);
      std::ofstream(saves) << "";
      EXPECT_TRUE(first.keep_hold());
      EXPECT_TRUE(first.keep_hold());
      fs::remove(saves);
      if (isAnew) {
        fs::copy(away, saves);
        fs::remove_all(away);
      } else {
        fs::rename(away, saves);
      }
      EXPECT_TRUE(first.keep_hold());
      EXPECT_FALSE(second.play());
    }
    EXPECT_TRUE(file_text_write("a.ini", "first again"));
    EXPECT_EQ(contents(saves / "a.ini"), "first again");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("(The save folder [^\n]* has gone\\. [^\n]*\n){2}"));
  }
}

TEST_F(Saves, AFolderThatGoesAwayAsASaveIsMadeIsNotMadeAgainAndTheSaveIsMadeOnceItIsBack) {
  ASSERT_TRUE(file_text_write("a.ini", "first"));
  const fs::path aside = folder.path() / "aside";
  // As the save is looked at once more, just before it is replaced.
  afterOpening = [&](const char* path) {
    if (path == saves / "a.ini" && !fs::exists(aside)) fs::rename(saves, aside);
  };
  EXPECT_FALSE(file_text_write("a.ini", "second"));
  afterOpening = nullptr;
  EXPECT_FALSE(fs::exists(fs::symlink_status(saves)));
  fs::rename(aside, saves);
  storage->look();
  EXPECT_EQ(contents(saves / "a.ini"), "second");
}

TEST_F(Saves, AFolderThatLiesInALinkToAStickNotPutInYetIsMadeOnTheStickOnceItIsIn) {
  const fs::path stick = folder.path() / "stick";
  relaunch([&] {
    fs::remove_all(folder.path() / "not");
    fs::create_symlink("stick/not", folder.path() / "not");
  });
  EXPECT_FALSE(file_text_write("a.ini", "first"));
  fs::create_directory(stick);
  storage->look();
  EXPECT_EQ(contents(stick / "not/yet/there/a.ini"), "first");
  EXPECT_TRUE(fs::is_symlink(folder.path() / "not"));
}

TEST_F(Saves, AFolderThatCannotBeReachedForAWhileIsNotTakenForGoneAndIsSavedInOnceItCanBe) {
  SimulatedClock clock;
  const Notices notices(clock);
  ASSERT_TRUE(file_text_write("a.ini", "first"));
  {
    // As the folder it lies in, closed to the player for a while.
    const Denied closed(saves.parent_path(), fs::perms::none);
    EXPECT_FALSE(file_text_write("a.ini", "second"));
  }
  EXPECT_THAT(notices.shown(), ElementsAre("PROGRESS IS NOT SAVED: A SAVE CANNOT BE READ FOR NOW (PERMISSION DENIED)"));
  storage->look();
  EXPECT_EQ(contents(saves / "a.ini"), "second");
}

TEST_F(OneGameToAFolder, AFolderClosedToThePlayerForAWhileStaysHeld) {
  const TemporaryFolder folder;
  OtherGame second(folder.path(), true);
  Storage first(folder.path());
  testing::internal::CaptureStderr();
  {
    const Denied closed(folder.path(), fs::perms::none);
    EXPECT_TRUE(first.keep_hold());
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(second.play());
}

TEST_F(OneGameToAFolder, WhatTheGameStartsDoesNotHoldItsFolderOnceItEnds) {
  const TemporaryFolder folder;
  pid_t started = -1;
  {
    const Storage first(folder.path());
    std::array<char, 6> program{"sleep"};
    std::array<char, 5> seconds{"1000"};
    std::array<char*, 3> words{program.data(), seconds.data(), nullptr};
    ASSERT_EQ(posix_spawnp(&started, "sleep", nullptr, nullptr, words.data(), environ), 0);
  }
  EXPECT_NO_THROW(const Storage next(folder.path()));
  kill(started, SIGKILL);
  waitpid(started, nullptr, 0);
}

std::vector<int> download(const char* board, int first, int last) {
  const int request = steam_download_scores(board, first, last);
  const SteamReply reply = Online::current().take_replies().at(0);
  EXPECT_EQ(reply.id, request);
  const std::vector<LeaderboardEntry> rows = json_decode_entries(reply.entries).value();
  std::vector<int> scores;
  for (const LeaderboardEntry& row : rows) {
    EXPECT_EQ(row.rank, first++);
    EXPECT_NE(row.name, "");
    scores.push_back(row.score);
  }
  return scores;
}

TEST_F(Saves, AchievementsAndBestScoresOutliveTheGame) {
  {
    const LocalOnline online;
    steam_set_achievement("FIRST");
    steam_create_leaderboard("fast times", lb_sort_ascending, lb_disp_time_sec);
    for (int time = 40; time > 20; --time) steam_upload_score("fast times", time);
    steam_upload_score("fast times", 21);
    steam_create_leaderboard("points", lb_sort_descending, lb_disp_numeric);
    for (const int points : {5, 9}) steam_upload_score("points", points);
  }
  const LocalOnline online;
  EXPECT_TRUE(steam_get_achievement("FIRST"));
  EXPECT_FALSE(steam_get_achievement("SECOND"));
  EXPECT_THAT(download("fast times", 1, 3), ElementsAre(21, 22, 23));
  EXPECT_THAT(download("fast times", 9, 99), ElementsAre(29, 30));
  EXPECT_THAT(download("points", 1, 5), ElementsAre(9, 5));
  EXPECT_THAT(download("unknown", 1, 5), IsEmpty());
}

TEST_F(Saves, ADamagedBoardKeepsItsSoundRows) {
  file_text_write("achievements.ini", random_bytes(5000));
  file_text_write("leaderboards.ini", "[b]\n1=-4 a\n2=99999999999 a\n3=70 a\n4=x\n5=12\n6=50 \"\xFF\\\n7=\"9 a");
  const LocalOnline online;
  EXPECT_FALSE(steam_get_achievement("FIRST"));
  steam_upload_score("b", 60);
  EXPECT_THAT(download("b", 1, 5), ElementsAre(50, 60, 70));
}

TEST_F(Saves, ASaveCutShortForJunkKeepsTheSectionsTheGameUsesAndTheWholeFileOnce) {
  const std::string junk = junk_entries() + "[unlocked]\nFIRST=1\nSECOND=1\n";
  file_text_write("achievements.ini", junk);
  testing::internal::CaptureStderr();
  for (const auto& [one, other] : {std::pair("THIRD", "FOURTH"), {"FIFTH", "SIXTH"}}) {
    const LocalOnline online;
    steam_set_achievement(one);
    steam_set_achievement(other);
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::MatchesRegex("Cannot save all of [^\n]*achievements.ini: it holds more than a save keeps\\. It "
                                    "is kept whole as [^\n]*achievements.ini.damaged, [^\n]*\n"));
  const LocalOnline online;
  for (const char* id : {"FIRST", "SECOND", "THIRD", "FOURTH", "FIFTH", "SIXTH"}) {
    EXPECT_TRUE(steam_get_achievement(id)) << id;
  }
  EXPECT_THAT(files(), ElementsAre("achievements.ini", "achievements.ini.damaged"));
  EXPECT_TRUE(contents(saves / "achievements.ini.damaged") == junk);
}

TEST_F(Saves, ASaveCutShortKeepsWhatTheGameWroteAndTheSectionsItReadBeforeTheRest) {
  // Sections of the game's that hold more than a save keeps, the last entry of each being one that the game uses.
  std::string unlocked = "[unlocked]\n";
  for (int i = 0; i < 600; ++i) unlocked += "j" + std::to_string(i) + "=1\n";
  file_text_write("achievements.ini", unlocked + "LAST=\"0\"\n");
  file_text_write("leaderboards.ini", junk_entries() + "[shown]\n1=\"70 ada\"\n");
  {
    const LocalOnline online;
    EXPECT_THAT(download("shown", 1, 5), ElementsAre(70));
    steam_upload_score("fast times", 30);
    steam_set_achievement("LAST");
  }
  const LocalOnline online;
  EXPECT_TRUE(steam_get_achievement("LAST"));
  EXPECT_THAT(download("shown", 1, 5), ElementsAre(70));
}

TEST_F(Saves, DraftsOfOthersAreNeitherFollowedNorTouchedAndStaleOnesAreCleared) {
  const TemporaryFolder outside;
  fs::create_directories(saves);
  std::ofstream(outside.path() / "theirs") << "theirs";
  const auto draft = [&](const std::string& name) { return saves / ("achievements.ini.new" + name); };
  // Links where this game or an older one would write its drafts, and another game's draft, half written.
  fs::create_symlink(outside.path() / "theirs", draft(""));
  for (int number = 1; number <= 3; ++number) {
    fs::create_symlink(outside.path() / "made", draft('.' + std::to_string(getpid()) + '.' + std::to_string(number)));
  }
  std::ofstream(draft(".1.1")) << "[unlocked]\r\n";
  // Those of games stopped while saving under this game's process number, as in a container where the game starts as
  // the same process each time, lately enough that another game may yet be writing them.
  for (int number = 4; number <= 150; ++number) {
    std::ofstream(draft('.' + std::to_string(getpid()) + '.' + std::to_string(number))) << "[unlocked]\r\n";
  }
  // What a game that was stopped while saving left long ago, or before the clock was set back.
  std::ofstream(draft(".2.1")) << "[unlocked]\r\n";
  fs::create_symlink(outside.path() / "theirs", draft(".3.1"));
  std::ofstream(draft(".4.1")) << "[unlocked]\r\n";
  // A live game's, which a slow disk has held for a while, and the player's own files, however old.
  const std::vector<std::string> kept{".5.1", ".6.1", ".backup", ".01.1", ".1.1x", ".1.", ".1", "..1"};
  for (const std::string& name : kept) std::ofstream(draft(name)) << "[unlocked]\r\n";
  const std::time_t now = std::time(nullptr);
  for (const auto& [name, time] : std::vector<std::pair<std::string, std::time_t>>{{".2.1", 1'000'000'000},
                                                                                   {".3.1", 1'000'000'000},
                                                                                   {".4.1", now + 2 * 60 * 60},
                                                                                   {".5.1", now - 30 * 60},
                                                                                   {".6.1", now + 30 * 60},
                                                                                   {"", 1'000'000'000},
                                                                                   {".backup", 1'000'000'000},
                                                                                   {".01.1", 1'000'000'000},
                                                                                   {".1.1x", 1'000'000'000},
                                                                                   {".1.", 1'000'000'000},
                                                                                   {".1", 1'000'000'000},
                                                                                   {"..1", 1'000'000'000}}) {
    const std::array times{timespec{.tv_sec = time, .tv_nsec = 0}, timespec{.tv_sec = time, .tv_nsec = 0}};
    utimensat(AT_FDCWD, draft(name).c_str(), times.data(), AT_SYMLINK_NOFOLLOW);
  }
  {
    const LocalOnline online;
    steam_set_achievement("FIRST");
  }
  EXPECT_EQ(file_text_read("achievements.ini"), "[unlocked]\r\nFIRST=\"1\"\r\n");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(saves / "achievements.ini")));
  EXPECT_FALSE(fs::exists(outside.path() / "made"));
  EXPECT_EQ(contents(outside.path() / "theirs"), "theirs");
  EXPECT_EQ(contents(draft(".1.1")), "[unlocked]\r\n");
  EXPECT_TRUE(fs::is_symlink(draft("")));
  EXPECT_TRUE(fs::exists(draft('.' + std::to_string(getpid()) + ".150")));
  for (const char* stale : {".2.1", ".3.1", ".4.1"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(draft(stale)))) << stale;
  for (const std::string& name : kept) EXPECT_EQ(contents(draft(name)), "[unlocked]\r\n") << name;
}

TEST(LeaderboardReplies, MalformedOnesAreRejected) {
  for (const char* json : {"", "[1]", "{}", R"({"entries":[7]})", R"({"entries":[{"name":"a","score":1}]})"}) {
    EXPECT_FALSE(json_decode_entries(json)) << json;
  }
}

}  // namespace
}  // namespace ixla::engine
