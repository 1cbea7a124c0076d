#include <gmock/gmock.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "core/global_input.hpp"
#include "core/progress.hpp"
#include "player/death.hpp"
#include "support/game_test.hpp"

namespace ixla {
namespace {

constexpr const char* progressFile = "ixla_dataLossR151107.ini";
constexpr const char* keyFile = "ixla_keyboard.ini";

namespace fs = std::filesystem;

class Saves : public GameTest {
 protected:
  void plant(const char* name, const std::string& contents) {
    std::ofstream(saveFolder() / name, std::ios::binary) << contents;
  }
  void relaunchWith(const char* name, const std::string& contents) {
    plant(name, contents);
    relaunch();
  }
  std::string bytesOf(const std::string& name) const {
    std::ifstream file(saveFolder() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
};

/// Makes a file unreadable for the game while it lives, also where the tests run as root: then this thread works on
/// files as another user, which drops root's power over permissions, and the folder lets that user in.
class Unreadable {
 public:
  explicit Unreadable(fs::path file) : file_(std::move(file)) {
    fs::permissions(file_, fs::perms::none);
    if (geteuid() == 0) {
      fs::permissions(file_.parent_path(), fs::perms::all);
      setfsuid(nobody);
      EXPECT_EQ(setfsuid(-1), nobody);
    }
  }
  Unreadable(const Unreadable&) = delete;
  Unreadable& operator=(const Unreadable&) = delete;
  ~Unreadable() {
    setfsuid(geteuid());
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
  }

 private:
  static constexpr uid_t nobody = 65534;
  fs::path file_;
};

TEST_F(Saves, ProgressIsWrittenToTheLetterAndComesBack) {
  EXPECT_FALSE(file_exists(progressFile) || file_exists(keyFile));
  global.totalRetries = 12;
  global.lvlTimeBestS[1] = 245;
  global.lvlDiffSolved[2] = HARD;
  global.musicVol = 0.666;
  global.vSynch = false;
  scr_globalSave();
  EXPECT_EQ(file_text_read(progressFile),
            "[playerStats]\r\nRetries=\"MTI=\"\r\nReach=\"MA==\"\r\n"
            "[bestTimes]\r\nLvL0=\"OTk5OTk=\"\r\nLvL1=\"MjQ1\"\r\nLvL2=\"OTk5OTk5\"\r\nLvL3=\"OTk5OTk5\"\r\n"
            "FS=\"OTk5OTk5\"\r\n"
            "[diff]\r\nLvL0=\"MA==\"\r\nLvL1=\"MA==\"\r\nLvL2=\"Mg==\"\r\nLvL3=\"MA==\"\r\n"
            "[setting]\r\nmukke=\"MC42Nw==\"\r\nsfx=\"MC45MA==\"\r\nvsynch=\"0.000000\"\r\nstatRun=\"1.000000\"\r\n");
  relaunch();
  EXPECT_EQ(global.totalRetries, 12);
  EXPECT_EQ(global.lvlTimeBestS, (std::array{99999, 245, 999999, 999999}));
  EXPECT_EQ(global.lvlDiffSolved[2], HARD);
  EXPECT_EQ(global.musicVol, 0.67);
  EXPECT_FALSE(global.vSynch);
}

TEST_F(Saves, DamagedProgressIsBroughtIntoRange) {
  const auto line = [](const std::string& key, const char* value) {
    return key + "=\"" + base64_encode(value) + "\"\n";
  };
  relaunchWith(progressFile, "[playerStats]\n" + line("Reach", "9") + line("Retries", "-4") +  //
                                 "[bestTimes]\n" + line("LvL0", "0") + line("LvL1", "soon") +  //
                                 line("LvL2", "1e300") + line("LvL3", "77") + "FS=\"%%\"\n" +  //
                                 "[diff]\n" + line("LvL0", "7") + "[setting]\n" + line("mukke", "3") + "sfx=\"MC");
  EXPECT_EQ(global.LvLReached, 3);
  EXPECT_EQ(global.totalRetries, 0);
  EXPECT_EQ(global.lvlTimeBestS, (std::array{99999, 99999, 99999, 77}));
  EXPECT_EQ(global.lvlTimeBestSFull, 99999);
  EXPECT_EQ(global.lvlDiffSolved[0], HARD);
  EXPECT_EQ(global.musicVol, 1);
  EXPECT_EQ(global.sfxVol, 0.9);

  // What is there but holds no number reads as 0; what is missing takes its default.
  relaunchWith(progressFile, "[setting]\r\nmukke=\"bG91ZA==\"\r\nvsynch=\"off\"\r\n");
  EXPECT_EQ(std::pair(global.musicVol, global.sfxVol), std::pair(0.0, 0.9));
  EXPECT_FALSE(global.vSynch);
  EXPECT_TRUE(global.statRun);
}

TEST_F(Saves, AProgressFileThatCannotBeReplacedStaysWholeAndTheFailureIsSaid) {
  ASSERT_TRUE(scr_globalSave());
  const auto before = file_text_read(progressFile);
  // Where the new text would be written first, there is a folder.
  std::filesystem::create_directory(saveFolder() / (std::string(progressFile) + ".new"));
  arena();
  testing::internal::CaptureStderr();
  scr_player_hitHazard(player());
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Cannot save"));
  EXPECT_EQ(global.totalRetries, 1);
  EXPECT_EQ(file_text_read(progressFile), before);
  EXPECT_TRUE(scr_globalSave());
  EXPECT_EQ(IniFile(progressFile).read_string("playerStats", "Retries"), base64_encode("1"));
}

TEST_F(Saves, KeysAreReadWhereTheyAreSoundAndWrittenToTheLetter) {
  relaunchWith(keyFile, "[input]\r\nk_right=\"76.000000\"\r\nk_left=\"300\"\r\nk_jump=\"high\"\r\nk_up=\"1\"\r\n");
  const obj_GlobalInput& keys = globalInput();
  EXPECT_EQ((std::array{keys.k_left, keys.k_jump, keys.k_up}), (std::array{key_of('A'), vk_space, key_of('W')}));
  arena();
  play("press L; step 4");
  EXPECT_EQ(player().x, 401);

  globalInput().rebind({vk_left, vk_right, vk_down, vk_up, key_of('X'), key_of('C'), key_of('V')});
  EXPECT_EQ(IniFile(keyFile).read_string("input", "k_left"), "37.000000");
  relaunch();
  EXPECT_EQ(globalInput().k_kick, key_of('C'));
}

TEST_F(Saves, ANewKeyFileIsWrittenToTheLetter) {
  globalInput().rebind({vk_left, vk_right, vk_down, vk_up, vk_enter, key_of('C'), key_of('9')});
  EXPECT_EQ(file_text_read(keyFile),
            "[input]\r\nk_left=\"37.000000\"\r\nk_right=\"39.000000\"\r\nk_down=\"40.000000\"\r\n"
            "k_up=\"38.000000\"\r\nk_jump=\"13.000000\"\r\nk_kick=\"67.000000\"\r\nk_zoom=\"57.000000\"\r\n");
}

TEST_F(Saves, ADamagedFileIsReadPastItsDamageAndKeptWholeBesideTheFirstSave) {
  std::string junkEntries = "[junk]\n";
  for (int i = 0; i < 600; ++i) junkEntries += "j" + std::to_string(i) + "=1\n";
  struct Damage {
    const char* name;
    std::string contents;
    std::function<void()> expectRead;
    std::function<void()> save;
  };
  const std::vector<Damage> damages{
      {progressFile, std::string(50'000'000, 'j') + "\r[playerStats]\rReach=\"Mg==\"\r[bestTimes]\rLvL1=\"MjQ1\"\r",
       [] { EXPECT_EQ(std::pair(global.LvLReached, global.lvlTimeBestS[1]), std::pair(2, 245)); },
       [&] {
         arena();
         scr_player_hitHazard(player());
       }},
      {keyFile, junkEntries + "[input]\rk_jump=\"88\"\r", [&] { EXPECT_EQ(globalInput().k_jump, key_of('X')); },
       [&] {
         globalInput().rebind({vk_left, vk_right, vk_down, vk_up, key_of('X'), key_of('C'), key_of('V')});
       }},
  };
  for (const auto& [name, contents, expectRead, save] : damages) {
    relaunchWith(name, contents);
    expectRead();
    testing::internal::CaptureStderr();
    save();
    save();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("Cannot read all of [^\n]*" + std::string(name) + ": it is kept whole as [^\n]*" +
                                      name + ".damaged\\. [^\n]*\n"));
    EXPECT_TRUE(bytesOf(name + std::string(".damaged")) == contents) << name;
    relaunch();
    expectRead();
    EXPECT_LT(bytesOf(name).size(), 10'000U);
  }
}

TEST_F(Saves, AFileThatCannotBeReadIsNeverWrittenOverAndThatIsSaidOnce) {
  const std::vector<std::pair<const char*, std::function<void()>>> saves{
      {progressFile,
       [&] {
         relaunch();
         arena();
         scr_player_hitHazard(player());
         EXPECT_EQ(global.totalRetries, 1);
         EXPECT_FALSE(scr_globalSave());
       }},
      {keyFile,
       [&] {
         relaunch();
         globalInput().rebind({vk_left, vk_right, vk_down, vk_up, vk_enter, key_of('C'), key_of('9')});
         EXPECT_EQ(globalInput().k_left, vk_left);
       }},
      {"achievements.ini", [&] { relaunch(); }},
      {"leaderboards.ini",
       [&] {
         relaunch();
         steam_upload_score("R151107 LVL0", 30);
       }},
  };
  const std::string contents = "[playerStats]\r\nRetries=\"MTI=\"\r\n[unlocked]\r\nACH_NOTALONE_2_4=\"1\"\r\n";
  for (const auto& [name, save] : saves) {
    plant(name, contents);
    testing::internal::CaptureStderr();
    {
      const Unreadable unreadable(saveFolder() / name);
      save();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bytesOf(name), contents) << name;
    EXPECT_THAT(said, testing::MatchesRegex("Cannot read [^\n]*" + std::string(name) + ": Permission denied[^\n]*\n"));
    EXPECT_FALSE(fs::exists(saveFolder() / (std::string(name) + ".new")));
    fs::remove(saveFolder() / name);
  }
}

}  // namespace
}  // namespace ixla
