#include "platform/storage/storage.hpp"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iomanip>
#include <random>
#include <utility>

#include "platform/online/local_online.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the heap, which it keeps in place of the C library's.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace ixla::engine {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::IsEmpty;

/// Set where a test plays a file system without second names for a file, as FAT is: then `linkat` fails as it does
/// there.
bool areLinksRefused = false;
/// Set where a test plays a file system that cannot be asked not to replace a file by renaming, as some FUSE ones are.
bool isNoReplaceRefused = false;
/// What another program does at the moment a file has just been opened, or a draft is about to be renamed to `to`.
std::function<void(const char* path)> afterOpening;
std::function<void(const char* to)> beforeRenaming;

}  // namespace
}  // namespace ixla::engine

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept {
  if (ixla::engine::areLinksRefused) {
    errno = EPERM;
    return -1;
  }
  return static_cast<int>(syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
  if (ixla::engine::beforeRenaming) ixla::engine::beforeRenaming(to);
  if (ixla::engine::isNoReplaceRefused && (flags & RENAME_NOREPLACE) != 0) {
    errno = EINVAL;
    return -1;
  }
  return static_cast<int>(syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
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
  const int file = static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
  if (file >= 0 && ixla::engine::afterOpening) ixla::engine::afterOpening(path);
  return file;
}

namespace ixla::engine {
namespace {

class Saves : public testing::Test {
 protected:
  ~Saves() override {
    areLinksRefused = false;
    isNoReplaceRefused = false;
    afterOpening = nullptr;
    beforeRenaming = nullptr;
  }

  /// What the save folder holds, by name.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(saves)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
  }

  TemporaryFolder folder;
  fs::path saves = folder.path() / "not/yet/there";
  Storage storage{saves};
};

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
    EXPECT_TRUE(file_text_read("a.ini.damaged") == damaged);
    EXPECT_FALSE(file_exists("a.ini.damaged.2"));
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

/// Opens and saves a.ini as a game launched anew would, in a process of its own, where no file can grow past `room`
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
  for (const bool linksAreRefused : {false, true}) {
    SCOPED_TRACE(linksAreRefused ? "without second names" : "with second names");
    areLinksRefused = linksAreRefused;
    file_text_write("a.ini", damaged);
    // A full disk: with second names the copy is made and the file cannot be replaced, which is as if the game were
    // stopped between the two; without them the copy cannot be written.
    for (int launch = 0; launch < 3; ++launch) {
      EXPECT_EXIT(launchAndSave(1000), testing::ExitedWithCode(0), "Cannot save [^\n]*a.ini: ");
    }
    EXPECT_EXIT(launchAndSave(RLIM_INFINITY), testing::ExitedWithCode(0), "");
    // The same damage once more, in a file of its own.
    fs::remove(saves / "a.ini");
    file_text_write("a.ini", damaged);
    EXPECT_EXIT(launchAndSave(RLIM_INFINITY), testing::ExitedWithCode(0), "it is kept whole as [^\n]*a.ini.damaged\\.");
    EXPECT_THAT(files(), ElementsAre("a.ini", "a.ini.damaged"));
    EXPECT_EQ(contents(saves / "a.ini.damaged"), damaged);
    EXPECT_EQ(fs::hard_link_count(saves / "a.ini.damaged"), 1U);
    EXPECT_EQ(IniFile("a.ini").read_real("s", "kept"), 8);
    fs::remove_all(saves);
  }
}

TEST_F(Saves, ACopyThatCannotBeMadeRefusesTheSaveUntilItCan) {
  // Too large to be copied in the room below, though its save is not.
  const std::string damaged = "[s]\nkept=7\n[" + std::string(3000, 'x') + "]\nlost=1\n";
  file_text_write("a.ini", damaged);
  const auto saveOnceThereIsRoom = [&] {
    areLinksRefused = true;
    rlimit all{};
    getrlimit(RLIMIT_FSIZE, &all);
    limitFilesTo(2000);
    IniFile ini("a.ini");
    ini.write_real("s", "kept", 8);
    if (ini.save()) std::_Exit(1);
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
  EXPECT_EQ(IniFile("a.ini").read_real("s", "kept"), 8);
}

TEST_F(Saves, WhatIsPutWhereACopyIsAboutToBeNamedStaysWholeAndIsTheCopyIfItHoldsTheSameBytes) {
  const std::string damaged = "[s]\nkept=7\nlost=\"";
  areLinksRefused = true;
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
      fs::remove_all(saves);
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
    fs::remove_all(saves);
  }
}

TEST_F(Saves, AmongManyCopiesANewOneTakesTheFirstFreeNumber) {
  const std::string damaged = "[s]\nkept=7\nlost=\"";
  fs::create_directories(saves);
  // Other damage of the same length, kept by earlier games, numbered but for one gap.
  for (int number = 1; number <= 10'000; ++number) {
    const std::string name = number == 1 ? "a.ini.damaged" : "a.ini.damaged." + std::to_string(number);
    if (number != 7'000) std::ofstream(saves / name) << std::setw(static_cast<int>(damaged.size())) << number;
  }
  file_text_write("a.ini", damaged);
  IniFile ini("a.ini");
  ini.write_real("s", "kept", 8);
  testing::internal::CaptureStderr();
  EXPECT_TRUE(ini.save());
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr("kept whole as " + (saves / "a.ini.damaged.7000").string() + "."));
  EXPECT_EQ(contents(saves / "a.ini.damaged.7000"), damaged);
  EXPECT_FALSE(fs::exists(saves / "a.ini.damaged.10001"));
}

TEST_F(Saves, TwoGamesSavingOneFileAtOnceBothSave) {
  constexpr int saved = 300;
  const auto saveOften = [](char game) {
    int failed = 0;
    for (int save = 0; save < saved; ++save) failed += file_text_write("a.ini", std::string(100 + save, game)) ? 0 : 1;
    return failed;
  };
  ASSERT_TRUE(file_text_write("a.ini", ""));
  const pid_t other = fork();
  if (other == 0) std::_Exit(std::min(saveOften('b'), 255));
  EXPECT_EQ(saveOften('a'), 0);
  int status = 0;
  waitpid(other, &status, 0);
  EXPECT_EQ(status, 0) << "the other game failed " << WEXITSTATUS(status) << " times";
  EXPECT_THAT(files(), ElementsAre("a.ini"));
  EXPECT_EQ(contents(saves / "a.ini").size(), 100 + saved - 1);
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

TEST(UnwritableSaves, AreReportedOnce) {
  for (const char* folder : {"/dev/null/saves", ""}) {
    const Storage storage(folder);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(file_text_write("a.txt", "text"));
    EXPECT_FALSE(file_text_write("b.txt", "text"));
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
    EXPECT_EQ(file_text_read("a.txt"), std::nullopt);
  }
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
  for (const auto& [stale, time] : {std::pair(".2.1", std::time_t{1'000'000'000}),
                                    {".3.1", 1'000'000'000},
                                    {".4.1", std::time(nullptr) + 2 * 60 * 60}}) {
    const std::array times{timespec{.tv_sec = time, .tv_nsec = 0}, timespec{.tv_sec = time, .tv_nsec = 0}};
    utimensat(AT_FDCWD, draft(stale).c_str(), times.data(), AT_SYMLINK_NOFOLLOW);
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
}

TEST(LeaderboardReplies, MalformedOnesAreRejected) {
  for (const char* json : {"", "[1]", "{}", R"({"entries":[7]})", R"({"entries":[{"name":"a","score":1}]})"}) {
    EXPECT_FALSE(json_decode_entries(json)) << json;
  }
}

}  // namespace
}  // namespace ixla::engine
