#include "platform/notices.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>

#include "platform/runtime/clock.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/storage.hpp"

namespace ixla::engine {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double second = 1e6;

TEST(Notices, AreShownForSixSecondsOnceEachAndAFewAtATime) {
  SimulatedClock clock;
  Notices notices(clock);
  show_player("Progress cannot be saved: Permission denied");
  EXPECT_THAT(notices.shown(), ElementsAre("PROGRESS CANNOT BE SAVED: PERMISSION DENIED"));
  clock.sleep_until(5.9 * second);
  show_player("a second");
  EXPECT_THAT(notices.shown(), ElementsAre("PROGRESS CANNOT BE SAVED: PERMISSION DENIED", "A SECOND"));
  clock.sleep_until(6 * second);
  EXPECT_THAT(notices.shown(), ElementsAre("A SECOND"));
  // Said again while it is shown, it is shown for longer and once.
  show_player("a second");
  clock.sleep_until(11.9 * second);
  EXPECT_THAT(notices.shown(), ElementsAre("A SECOND"));
  for (const char* more : {"a third", "a fourth", "a fifth"}) show_player(more);
  EXPECT_THAT(notices.shown(), ElementsAre("A THIRD", "A FOURTH", "A FIFTH"));
  clock.sleep_until(18 * second);
  EXPECT_THAT(notices.shown(), IsEmpty());
}

TEST(Notices, GoNowhereWhereNoGameRuns) {
  EXPECT_EQ(Notices::find(), nullptr);
  show_player("Progress cannot be saved: Permission denied");
  SimulatedClock clock;
  const Notices notices(clock);
  EXPECT_THAT(notices.shown(), IsEmpty());
}

/// A section of 600 entries that the game never reads, more than a save keeps.
std::string junk_entries() {
  std::string junk = "[junk]\n";
  for (int i = 0; i < 600; ++i) junk += "j" + std::to_string(i) + "=1\n";
  return junk;
}

TEST(Notices, TellWhatTheSavesSayOnStandardErrorWithoutItsPaths) {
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
       "PROGRESS CANNOT BE SAVED: NOT A DIRECTORY"},
      {"what cannot be read at a save's name", folder.path() / "unreadable",
       [](const fs::path& file) { fs::create_directories(file); }, "Cannot read ",
       "A SAVE CANNOT BE READ: IS A DIRECTORY. IT IS NOT SAVED OVER"},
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

}  // namespace
}  // namespace ixla::engine
