#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/global_input.hpp"
#include "core/progress.hpp"
#include "core/scores.hpp"
#include "platform/denied.hpp"
#include "platform/graphics/image.hpp"
#include "platform/storage/storage.hpp"
#include "player/death.hpp"
#include "session/session.hpp"
#include "support/game_test.hpp"

namespace ixla {
namespace {

constexpr const char* progressFile = "ixla_dataLossR151107.ini";
constexpr const char* keyFile = "ixla_keyboard.ini";
/// What the window shows at each save of a file that another program changed while the game ran.
constexpr const char* changedLine =
    "PROGRESS IS NOT SAVED: A SAVE WAS CHANGED WHILE THE GAME RAN. START THE GAME AGAIN TO PLAY ON IT";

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
  /// In a process of its own, ends with 0 where a second game on the folder is refused it.
  [[noreturn]] void launchAnother() {
    try {
      relaunch();
    } catch (const engine::FolderInUse&) {
      std::_Exit(0);
    }
    std::_Exit(1);
  }
  /// The count of deaths in the progress file, as it is written there.
  static std::optional<std::string> deathsSaved() {
    return IniFile(progressFile).read_string("playerStats", "Retries");
  }
  std::string bytesOf(const std::string& name) const {
    std::ifstream file(saveFolder() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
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

TEST_F(Saves, ValuesEditedToTheirEdgesStayInRangeAsTheGameGoesOn) {
  const auto line = [](const std::string& key, const char* value) {
    return key + "=\"" + base64_encode(value) + "\"\n";
  };
  relaunchWith(progressFile, "[playerStats]\n" + line("Retries", "2147483647") +  //
                                 "[bestTimes]\n" + line("LvL1", "0.4") + line("FS", "0.001"));
  // The count is held where deaths can go on adding to it, and comes back there at each launch.
  const std::int64_t held = global.totalRetries;
  EXPECT_GT(held, 1'000'000'000);
  for (int launch = 0; launch < 2; ++launch) {
    for (int death = 1; death <= 2; ++death) {
      arena();
      scr_player_hitHazard(player());
      EXPECT_EQ(global.totalRetries, held + death);
    }
    // A time under half a second is kept as a second, not as a time of 0 that no run could beat.
    EXPECT_EQ(std::pair(global.lvlTimeBestS[1], global.lvlTimeBestSFull), std::pair(1, 1));
    relaunch();
    EXPECT_EQ(global.totalRetries, held);
    EXPECT_EQ(std::pair(global.lvlTimeBestS[1], global.lvlTimeBestSFull), std::pair(1, 1));
  }
}

TEST_F(Saves, AProgressFileThatCannotBeReplacedStaysWholeAndTheFailureIsSaid) {
  ASSERT_TRUE(scr_globalSave());
  const auto before = file_text_read(progressFile);
  arena();
  testing::internal::CaptureStderr();
  {
    // No new file can be made beside it.
    const Denied readOnly(
        saveFolder(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    scr_player_hitHazard(player());
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Cannot save"));
  EXPECT_EQ(global.totalRetries, 1);
  EXPECT_EQ(file_text_read(progressFile), before);
  // What a game stopped while saving left where it wrote its draft, even a folder, does not stand in the way.
  std::filesystem::create_directory(saveFolder() / (std::string(progressFile) + ".new"));
  EXPECT_TRUE(scr_globalSave());
  EXPECT_EQ(deathsSaved(), base64_encode("1"));
}

TEST_F(Saves, AGameOnAFolderThatCannotBeWrittenPlaysOnAndSaysThatItCannotSave) {
  for (const bool isProgressReadOnly : {false, true}) {
    SCOPED_TRACE(isProgressReadOnly ? "its progress read-only too, as a read-only copy restored" : "");
    global.totalRetries = 4;
    ASSERT_TRUE(scr_globalSave());
    const auto before = file_text_read(progressFile);
    // As on a fresh read-only folder, where no game has been before.
    fs::remove(saveFolder() / "ixla.lock");
    if (isProgressReadOnly) fs::permissions(saveFolder() / progressFile, fs::perms(0444));
    testing::internal::CaptureStderr();
    {
      const Denied readOnly(saveFolder(), fs::perms(0555));
      relaunch();
      EXPECT_EQ(global.totalRetries, 4);
      arena();
      scr_player_hitHazard(player());
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said,
                testing::HasSubstr(isProgressReadOnly ? "it is read-only, and is left as it is. So is its folder: "
                                                        "the game goes on, but saves nothing there.\n"
                                                      : "Cannot save"));
    // Nothing else can be saved there either.
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("saves the rest")));
    EXPECT_EQ(global.totalRetries, 5);
    EXPECT_EQ(file_text_read(progressFile), before);
    fs::permissions(saveFolder() / progressFile, fs::perms(0644));
  }
}

TEST_F(Saves, ADeathThatCouldNotBeSavedIsSavedOnceItCanBeAtTheNextLookOrAsTheGameEnds) {
  struct Case {
    const char* name;
    /// Once the folder can be written again.
    std::function<void()> then;
    /// The deaths in the file before the game ends, and after.
    int savedWhilePlaying;
    int saved;
  };
  const std::vector<Case> cases{
      {"a look a second later", [&] { step(60); }, 1, 1},
      {"the game ended at once", [] {}, 0, 1},
      // What the later save holds is not written over by what the one before it was to write.
      {"a later death saved first",
       [&] {
         global.playerRespawning = false;
         scr_player_hitHazard(player());
         step(60);
       },
       2, 2},
  };
  for (const auto& [name, then, savedWhilePlaying, saved] : cases) {
    SCOPED_TRACE(name);
    relaunchWith(progressFile, "");
    arena();
    {
      const Denied readOnly(saveFolder(), fs::perms(0555));
      scr_player_hitHazard(player());
    }
    then();
    EXPECT_EQ(bytesOf(progressFile).find(base64_encode(string(savedWhilePlaying))) != std::string::npos,
              savedWhilePlaying > 0);
    relaunch();
    EXPECT_EQ(deathsSaved(), base64_encode(string(saved)));
    fs::remove(saveFolder() / progressFile);
  }
}

TEST_F(Saves, AFolderThatCouldNotBeLockedAsTheGameBeganIsLockedOnceItCanBe) {
  fs::remove(saveFolder() / "ixla.lock");
  {
    const Denied readOnly(saveFolder(), fs::perms(0555));
    relaunch();
    arena();
    scr_player_hitHazard(player());
  }
  step(60);
  EXPECT_EXIT(launchAnother(), testing::ExitedWithCode(0), "");
  global.playerRespawning = false;
  scr_player_hitHazard(player());
  relaunch();
  EXPECT_EQ(global.totalRetries, 2);
}

TEST_F(Saves, ALockRemovedWhilePlayingIsTakenAgainWithinASecondThoughNothingIsSaved) {
  arena();
  fs::remove(saveFolder() / "ixla.lock");
  step(60);
  EXPECT_EXIT(launchAnother(), testing::ExitedWithCode(0), "");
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
    std::string said;  ///< A pattern, and what follows is the name of the copy.
    std::function<void()> expectRead;
    std::function<void()> save;
  };
  const std::vector<Damage> damages{
      {progressFile, std::string(50'000'000, 'j') + "\r[playerStats]\rReach=\"Mg==\"\r[bestTimes]\rLvL1=\"MjQ1\"\r",
       "Cannot read all of [^\n]*" + std::string(progressFile) + ": it is kept whole as ",
       [] { EXPECT_EQ(std::pair(global.LvLReached, global.lvlTimeBestS[1]), std::pair(2, 245)); },
       [&] {
         arena();
         scr_player_hitHazard(player());
       }},
      {keyFile, junkEntries + "[input]\rk_jump=\"88\"\r",
       "Cannot save all of [^\n]*" + std::string(keyFile) + ": it holds more than a save keeps\\. It is kept whole as ",
       [&] { EXPECT_EQ(globalInput().k_jump, key_of('X')); },
       [&] {
         globalInput().rebind({vk_left, vk_right, vk_down, vk_up, key_of('X'), key_of('C'), key_of('V')});
       }},
  };
  for (const auto& [name, contents, said, expectRead, save] : damages) {
    relaunchWith(name, contents);
    expectRead();
    testing::internal::CaptureStderr();
    save();
    save();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex(said + "[^\n]*" + name + "\\.damaged[.,] [^\n]*\n"));
    EXPECT_TRUE(bytesOf(name + std::string(".damaged")) == contents) << name;
    relaunch();
    expectRead();
    EXPECT_LT(bytesOf(name).size(), 10'000U);
  }
}

TEST_F(Saves, ADamagedSaveIsShownAsTheGameFindsItRatherThanAtTheSaveThatKeepsIt) {
  relaunchWith(progressFile, "[playerStats]\r\nRetries=\"MTI=\"\r\nlost=\"");
  EXPECT_THAT(session().engine().notices.shown(),
              testing::ElementsAre("PART OF A SAVE CANNOT BE READ: IT IS KEPT WHOLE AS A COPY"));
  EXPECT_FALSE(fs::exists(saveFolder() / (std::string(progressFile) + ".damaged")));
}

TEST_F(Saves, ADamagedFileKeptOnceIsNotKeptAgainAndItsSavesGoOn) {
  const std::string damaged = "[playerStats]\nRetries=\"MTI=\"\nlost=\"";
  const std::string kept = std::string(progressFile) + ".damaged";
  // What earlier games kept: other damage, then this file's bytes again and again, and a second name of the file.
  plant(kept.c_str(), "[playerStats]\nRetries=\"MQ==\"\nlost=\"");
  for (int copy = 2; copy < 99; ++copy) plant((kept + '.' + std::to_string(copy)).c_str(), damaged);
  plant(progressFile, damaged);
  fs::create_hard_link(saveFolder() / progressFile, saveFolder() / (kept + ".99"));
  relaunch();
  arena();
  testing::internal::CaptureStderr();
  scr_player_hitHazard(player());
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::MatchesRegex("Cannot read all of [^\n]*: it is kept whole as [^\n]*\\.damaged\\.2\\. [^\n]*\n"));
  relaunch();
  EXPECT_EQ(global.totalRetries, 13);
  EXPECT_FALSE(fs::exists(saveFolder() / (kept + ".100")));
  EXPECT_EQ(bytesOf(kept + ".99"), damaged);
}

TEST_F(Saves, AValueNotAsTheGameWritesItIsKeptWholeOnceBeforeItIsWrittenOver) {
  const auto die = [&] {
    arena();
    scr_player_hitHazard(player());
  };
  const auto rebind = [&] {
    globalInput().rebind({vk_left, vk_right, vk_down, vk_up, key_of('X'), key_of('C'), key_of('V')});
  };
  const auto upload = [] { scr_submitSteamScore(true, 0, 30); };
  // A grant saves only what is new.
  int grants = 0;
  const auto retriesRead = [](int retries) { return [=] { EXPECT_EQ(global.totalRetries, retries); }; };
  const std::string progress = "[playerStats]\r\nReach=\"Mg==\"\r\n";
  const std::string board = "[R151107 LVL0]\r\n";
  struct Case {
    const char* name;
    std::string contents;
    std::function<void()> expectRead;
    std::function<void()> save;
  };
  const std::vector<Case> cases{
      // Written by hand, a letter lost, a blank added.
      {progressFile, progress + "Retries=\"12\"\r\n", retriesRead(0), die},
      {progressFile, progress + "Retries=\"MTI\"\r\n", retriesRead(0), die},
      {progressFile, progress + "Retries=\"MTI= \"\r\n", retriesRead(0), die},
      // A number with more after it reads as that number, as it did.
      {progressFile, progress + "[bestTimes]\r\nLvL1=\"" + base64_encode("245s") + "\"\r\n",
       [] { EXPECT_EQ(global.lvlTimeBestS[1], 245); }, die},
      {progressFile, progress + "[setting]\r\nvsynch=\"\"\r\n", [] { EXPECT_FALSE(global.vSynch); }, die},
      {progressFile, progress + "[setting]\r\nstatRun=\"inf\"\r\n", [] { EXPECT_FALSE(global.statRun); }, die},
      // A whole number is the key code it says, as the game reads it.
      {keyFile, "[input]\r\nk_right=\"76\"\r\nk_jump=\"88 \"\r\n",
       [&] { EXPECT_EQ(std::pair(globalInput().k_right, globalInput().k_jump), std::pair(key_of('L'), key_of('X'))); },
       rebind},
      {"achievements.ini", "[unlocked]\r\nACH_NOTALONE_2_4=\"yes\"\r\n",
       [] { EXPECT_FALSE(steam_get_achievement("ACH_NOTALONE_2_4")); },
       [&] {
         scr_steam_setAch("ACH_NOTALONE_2_4");
         scr_steam_setAch(grants++ % 2 == 0 ? "ACH_ALLBALLS_2_10" : "ACH_PACIFIST_S00_2_6");
       }},
      // A row without a name, with or without the blank before it.
      {"leaderboards.ini", board + "1=\"90 ada\"\r\n2=\"83\"\r\n",
       [] { EXPECT_EQ(scoresOn("R151107 LVL0"), std::vector{90}); }, upload},
      {"leaderboards.ini", board + "1=\"90 ada\"\r\n2=\"83 \"\r\n",
       [] { EXPECT_EQ(scoresOn("R151107 LVL0"), std::vector{90}); }, upload},
      {"leaderboards.ini", board + "order=\"fastest\"\r\n1=\"90 ada\"\r\n2=\"80 bo\"\r\n",
       [] {
         EXPECT_EQ(scoresOn("R151107 LVL0"), (std::vector{80, 90}));
       },
       upload},
      // A board that is only shown keeps its damage, and the copy that holds it is the copy from then on.
      {"leaderboards.ini", "[R151107 LVL1]\r\n1=\"x\"\r\n2=\"70 ada\"\r\n",
       [] { EXPECT_EQ(scoresOn("R151107 LVL1"), std::vector{70}); },
       [=] {
         scoresOn("R151107 LVL1");
         upload();
       }},
  };
  for (const auto& [name, contents, expectRead, save] : cases) {
    SCOPED_TRACE(contents);
    testing::internal::CaptureStderr();
    relaunchWith(name, contents);
    expectRead();
    save();
    EXPECT_TRUE(bytesOf(name + std::string(".damaged")) == contents);
    // What the game wrote over it is clean.
    relaunch();
    save();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("Cannot read all of [^\n]*" + std::string(name) + ": it is kept whole as [^\n]*" +
                                      name + "\\.damaged\\. [^\n]*\n"));
    EXPECT_FALSE(fs::exists(saveFolder() / (name + std::string(".damaged.2"))));
    fs::remove(saveFolder() / name);
    fs::remove(saveFolder() / (name + std::string(".damaged")));
  }

  // What reads as the number or the text that the game would write, in range or not, is no damage.
  const std::vector<std::pair<const char*, std::string>> sound{
      {progressFile, "[playerStats]\nReach=" + base64_encode("9") + "\nRetries=\"" + base64_encode("-4") +
                         "\"\n[setting]\nmukke=\"" + base64_encode("0.5") + "\"\nvsynch=0\n"},
      {keyFile, "[input]\nk_right=76\nk_left=\"300\"\nk_up=\"87.5\"\nk_jump=\"-32\"\n"},
      {"achievements.ini", "[unlocked]\nACH_NOTALONE_2_4=1\n"},
      {"leaderboards.ini", "[R151107 LVL0]\norder=descending\n1=\"90 ada\"\n2=\"080 bo\"\n"},
  };
  for (const auto& [name, contents] : sound) {
    SCOPED_TRACE(contents);
    const auto& save = std::ranges::find(cases, name, &Case::name)->save;
    testing::internal::CaptureStderr();
    relaunchWith(name, contents);
    save();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(saveFolder() / (name + std::string(".damaged"))));
  }
}

TEST_F(Saves, WhatIsKeptBesideADamagedSaveIsTheFileAsItWasRead) {
  const std::string damaged = "[playerStats]\nRetries=\"MTI=\"\nlost=\"";
  const std::string whole = "[playerStats]\r\nRetries=\"MjA=\"\r\n";
  const std::string kept = std::string(progressFile) + ".damaged";
  const engine::TemporaryFolder outside;
  const fs::path elsewhere = outside.path() / "progress.ini";
  struct Case {
    const char* name;
    std::function<void()> plant;
    std::function<void()> afterReading;
    std::function<void()> afterSaving;
  };
  const std::vector<Case> cases{
      {"another program renames a whole file over it", [&] { plant(progressFile, damaged); },
       [&] {
         plant("draft", whole);
         fs::rename(saveFolder() / "draft", saveFolder() / progressFile);
       },
       [] {}},
      {"it is a link to a file elsewhere, which changes later",
       [&] {
         std::ofstream(elsewhere) << damaged;
         fs::create_symlink(elsewhere, saveFolder() / progressFile);
       },
       [] {}, [&] { std::ofstream(elsewhere) << whole; }},
      {"it has a second name elsewhere, which changes later",
       [&] {
         std::ofstream(elsewhere) << damaged;
         fs::create_hard_link(elsewhere, saveFolder() / progressFile);
       },
       [] {}, [&] { std::ofstream(elsewhere) << whole; }},
  };
  for (const auto& [name, plantIt, afterReading, afterSaving] : cases) {
    SCOPED_TRACE(name);
    fs::remove(elsewhere);
    plantIt();
    relaunch();
    afterReading();
    // What another program renamed over it is no longer what the game read, and is left as it is.
    const bool isChanged = bytesOf(progressFile) == whole;
    arena();
    testing::internal::CaptureStderr();
    scr_player_hitHazard(player());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex(std::string(isChanged ? "Cannot save [^\n]*: it has been changed [^\n]*\n" : "") +
                                      "Cannot read all of [^\n]*: it is kept whole as [^\n]*" + kept + "\\. [^\n]*\n"));
    afterSaving();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(saveFolder() / kept)));
    EXPECT_EQ(bytesOf(kept), damaged);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(saveFolder() / progressFile)));
    relaunch();
    EXPECT_EQ(global.totalRetries, isChanged ? 20 : 13);
    fs::remove(saveFolder() / kept);
    fs::remove(saveFolder() / progressFile);
  }
  EXPECT_EQ(bytesOf(elsewhere.string()), whole);
}

TEST_F(Saves, WhatAnotherProgramPutsWhereTheGameFoundOrWroteSomethingElseIsLeftAsItIsAndSaid) {
  const engine::TemporaryFolder outside;
  // Where a stick is mounted once it is put in.
  const fs::path stick = outside.path() / "media/stick";
  const fs::path closed = outside.path() / "closed";
  // Another game's, with ten deaths, an achievement and a best time on the board.
  const std::map<std::string, std::string> theirs{
      // With a line cut short, which the game would keep as a copy had it read it.
      {progressFile, "[playerStats]\r\nRetries=\"MTA=\"\r\nReach=\"Mg\r\n"},
      {"achievements.ini", "[unlocked]\r\nACH_NOTALONE_2_4=\"1\"\r\n"},
      {"leaderboards.ini", "[R151107 LVL0]\r\n1=\"83 ada\"\r\n"},
  };
  const std::string ours = "[playerStats]\r\nRetries=\"Mw==\"\r\n";
  const auto putTheirs = [&](const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& [name, text] : theirs) std::ofstream(folder / name, std::ios::binary) << text;
  };
  const auto linkSavesTo = [&](const fs::path& folder) {
    fs::remove_all(saveFolder());
    fs::create_symlink(folder, saveFolder());
  };
  const auto renameOver = [&](const std::string& text) {
    std::ofstream(saveFolder() / "draft", std::ios::binary) << text;
    fs::rename(saveFolder() / "draft", saveFolder() / progressFile);
  };
  struct Case {
    const char* name;
    /// Until the game has begun.
    std::function<void()> start;
    /// While it runs.
    std::function<void()> meanwhile;
    const char* shown;
    /// Those of theirs that the other program put there: else only the progress.
    bool isAllTheirs;
  };
  const std::vector<Case> cases{
      {"the folder is a link to a stick not put in yet", [&] { linkSavesTo(stick), relaunch(); },
       [&] { putTheirs(stick); }, changedLine, true},
      {"the folder lies in one closed to the player as the game begins",
       [&] {
         putTheirs(closed / "saves");
         linkSavesTo(closed / "saves");
         const Denied unreachable(closed, fs::perms::none);
         relaunch();
       },
       [] {}, "PROGRESS IS NOT SAVED: A SAVE COULD NOT BE READ (PERMISSION DENIED). START THE GAME AGAIN TO PLAY ON IT",
       true},
      {"a backup is put back", [&] { relaunchWith(progressFile, ours); }, [&] { renameOver(theirs.at(progressFile)); },
       changedLine, false},
      {"the save is edited where it lies", [&] { relaunchWith(progressFile, ours); },
       [&] { std::ofstream(saveFolder() / progressFile, std::ios::binary) << theirs.at(progressFile); }, changedLine,
       false},
      // As an older backup of the whole folder, which a game has played in, put in its place.
      {"the folder is put aside and another put back", [&] { relaunchWith(progressFile, ours); },
       [&] {
         fs::rename(saveFolder(), outside.path() / "aside");
         putTheirs(saveFolder());
         std::ofstream(saveFolder() / "ixla.lock") << "";
       },
       changedLine, true},
  };
  for (const auto& [name, start, meanwhile, shown, isAllTheirs] : cases) {
    SCOPED_TRACE(name);
    testing::internal::CaptureStderr();
    start();
    arena();
    // Long enough for what was shown as the game began to be gone.
    step(400);
    meanwhile();
    // A look at the folder, and a save that it makes again of what the game could not save before.
    step(90);
    scr_player_hitHazard(player());
    step();
    EXPECT_THAT(session().engine().notices.shown(), testing::Contains(shown));
    step(90);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(fs::path(progressFile).string() + ": "));
    for (const auto& [file, text] : theirs) {
      if (isAllTheirs || file == progressFile) {
        EXPECT_EQ(bytesOf(file), text) << file;
      }
    }
    for (const auto& entry : fs::directory_iterator(saveFolder())) {
      EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(".damaged")));
    }
    relaunch();
    EXPECT_EQ(global.totalRetries, 10);
    fs::remove_all(saveFolder());
    fs::create_directory(saveFolder());
  }
}

TEST_F(Saves, TheSameBytesPutBackByAnotherProgramAreSavedOverAsBefore) {
  relaunchWith(progressFile, "[playerStats]\r\nRetries=\"Mw==\"\r\n");
  arena();
  // As a sync tool writes back what it holds, under a name of its own and renamed over the save.
  const std::string same = bytesOf(progressFile);
  plant("draft", same);
  fs::rename(saveFolder() / "draft", saveFolder() / progressFile);
  scr_player_hitHazard(player());
  relaunch();
  EXPECT_EQ(global.totalRetries, 4);
}

TEST_F(Saves, ASaveOrItsFolderThatGoesAwayWhileTheGameRunsIsWaitedForAndEachDeathIsSavedOnceItIsBack) {
  const engine::TemporaryFolder outside;
  const fs::path stick = outside.path() / "Ixla";
  const fs::path aside = outside.path() / "aside";
  // What nothing of the game writes, which a save made while the folder is away keeps all the same.
  const std::string progress = "[playerStats]\r\nRetries=\"MA==\"\r\n[theirs]\r\nnote=\"1\"\r\n";
  const auto nothingAt = [](const fs::path& name) {
    return [=] { EXPECT_FALSE(fs::exists(fs::symlink_status(name))); };
  };
  constexpr const char* folderGone = "PROGRESS IS NOT SAVED: ITS FOLDER IS GONE. IT IS SAVED ONCE THE FOLDER IS BACK";
  constexpr const char* saidFolderGone = "(Cannot read [^\n]*\n)?The save folder [^\n]* has gone\\. [^\n]*\n";
  struct Case {
    const char* name;
    std::function<void()> away;
    /// Looks at what lies at its name while it is away.
    std::function<void()> meanwhile;
    std::function<void()> back;
    /// Once the next case may begin.
    std::function<void()> undo;
    std::string shown = folderGone;
    std::string said = saidFolderGone;
  };
  const std::vector<Case> cases{
      // As the README has it for a FAT drive, taken while the game runs: a move to another drive copies and removes.
      {"moved to a stick and linked from where it was",
       [&] {
         fs::copy(saveFolder(), stick, fs::copy_options::recursive);
         fs::remove_all(saveFolder());
       },
       nothingAt(saveFolder()), [&] { fs::create_symlink(stick, saveFolder()); },
       [&] {
         fs::remove(saveFolder());
         fs::rename(stick, saveFolder());
       }},
      // As a backup made by a move, put back with `mv -T`, which a folder at the name would refuse.
      {"moved aside and back", [&] { fs::rename(saveFolder(), aside); }, nothingAt(saveFolder()),
       [&] { fs::rename(aside, saveFolder()); }, [] {}},
      // As a drive the folder is mounted at, unmounted while the game runs.
      {"on a drive unmounted, its mount point left bare",
       [&] {
         fs::rename(saveFolder(), aside);
         fs::create_directory(saveFolder());
       },
       [&] { EXPECT_TRUE(fs::is_empty(saveFolder())); },
       [&] {
         fs::remove(saveFolder());
         fs::rename(aside, saveFolder());
       },
       [] {}},
      // Not taken for a save that another program has changed, as it comes back as it was.
      {"the save alone moved aside and back", [&] { fs::rename(saveFolder() / progressFile, aside); },
       nothingAt(saveFolder() / progressFile), [&] { fs::rename(aside, saveFolder() / progressFile); }, [] {},
       "PROGRESS IS NOT SAVED: A SAVE IS GONE. IT IS SAVED ONCE IT IS BACK",
       "Cannot read [^\n]*: No such file or directory\\. [^\n]*\n"},
  };
  for (const auto& [name, away, meanwhile, back, undo, shown, said] : cases) {
    SCOPED_TRACE(name);
    relaunchWith(progressFile, progress);
    arena();
    testing::internal::CaptureStderr();
    away();
    scr_player_hitHazard(player());
    EXPECT_THAT(session().engine().notices.shown(), testing::Contains(shown));
    // Looks at the folder meanwhile, which make nothing, and save nothing as they are refused.
    step(150);
    meanwhile();
    back();
    // The next look takes the lock again and saves the death.
    step(90);
    EXPECT_EQ(deathsSaved(), base64_encode("1"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex(said));
    EXPECT_EXIT(launchAnother(), testing::ExitedWithCode(0), "");
    // The folder it is back in is the one from then on: where the player takes its lock for a leftover, it is
    // locked anew.
    fs::remove(saveFolder() / "ixla.lock");
    step(90);
    arena();
    scr_player_hitHazard(player());
    relaunch();
    EXPECT_EQ(global.totalRetries, 2);
    EXPECT_EQ(IniFile(progressFile).read_string("theirs", "note"), "1");
    undo();
  }
}

TEST_F(Saves, AFolderThatWasNeverThereIsMadeOnceItCanBe) {
  const engine::TemporaryFolder outside;
  const fs::path stick = outside.path() / "stick";
  struct Case {
    const char* name;
    /// Before the game begins, and once it has played a while.
    std::function<void()> start;
    std::function<void()> then;
    /// Where the folder is then made.
    fs::path made;
  };
  const std::vector<Case> cases{
      {"a link to a stick not put in yet, which comes without the folder",
       [&] { fs::create_symlink(stick / "Ixla", saveFolder()); }, [&] { fs::create_directory(stick); }, stick / "Ixla"},
      {"a file at its name, which the player removes", [&] { std::ofstream(saveFolder()) << "a note"; },
       [&] { fs::remove(saveFolder()); }, saveFolder()},
  };
  for (const auto& [name, start, then, made] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(saveFolder());
    start();
    relaunch();
    arena();
    scr_player_hitHazard(player());
    then();
    step(90);
    EXPECT_EQ(deathsSaved(), base64_encode("1"));
    arena();
    scr_player_hitHazard(player());
    relaunch();
    EXPECT_EQ(global.totalRetries, 2);
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(made)));
  }
}

TEST_F(Saves, ProgressOnADiskNotMountedYetIsLeftForWhenItIs) {
  const engine::TemporaryFolder disk;
  const fs::path mounted = disk.path() / "saves" / progressFile;
  fs::create_symlink(mounted, saveFolder() / progressFile);
  testing::internal::CaptureStderr();
  relaunch();
  arena();
  scr_player_hitHazard(player());
  EXPECT_THAT(
      testing::internal::GetCapturedStderr(),
      testing::MatchesRegex("Cannot read [^\n]*" + std::string(progressFile) + ": No such file or directory[^\n]*\n"));
  EXPECT_TRUE(fs::is_symlink(saveFolder() / progressFile));
  // Once the disk is there, the next game goes on from what it holds, and saves it as a file of its own.
  fs::create_directories(mounted.parent_path());
  std::ofstream(mounted) << "[playerStats]\r\nRetries=\"MTI=\"\r\n";
  relaunch();
  EXPECT_EQ(global.totalRetries, 12);
  arena();
  scr_player_hitHazard(player());
  relaunch();
  EXPECT_EQ(global.totalRetries, 13);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(saveFolder() / progressFile)));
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
      const Denied unreadable(saveFolder() / name, fs::perms::none);
      save();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bytesOf(name), contents) << name;
    EXPECT_THAT(said, testing::MatchesRegex("Cannot read [^\n]*" + std::string(name) + ": Permission denied[^\n]*\n"));
    for (const auto& entry : fs::directory_iterator(saveFolder())) {
      EXPECT_FALSE(entry.path().filename().string().starts_with(std::string(name) + ".new")) << entry.path();
    }
    fs::remove(saveFolder() / name);
  }
}

TEST_F(Saves, TheWindowShowsAtEachSaveThatFailsAndNothingWhileSavingWorks) {
  ASSERT_TRUE(scr_globalSave());
  const std::string progress = bytesOf(progressFile);
  // The frames after a death and after another ten seconds later, each saved, from the same saves each time.
  const auto framesAfterTwoDeaths = [&](bool isSaving) {
    relaunchWith(progressFile, progress);
    arena();
    step(30);
    std::optional<Denied> readOnly;
    if (!isSaving) readOnly.emplace(saveFolder(), fs::perms(0555));
    testing::internal::CaptureStderr();
    scr_player_hitHazard(player());
    EXPECT_EQ(testing::internal::GetCapturedStderr().empty(), isSaving);
    step();
    std::vector<engine::Image> frames{session().photograph()};
    step(600);
    scr_player_reSpawn(player());
    step(30);
    scr_player_hitHazard(player());
    step();
    frames.push_back(session().photograph());
    return frames;
  };
  const std::vector<engine::Image> saved = framesAfterTwoDeaths(true);
  const std::vector<engine::Image> failed = framesAfterTwoDeaths(false);
  EXPECT_THAT(session().engine().notices.shown(), testing::ElementsAre("PROGRESS IS NOT SAVED: PERMISSION DENIED"));
  const std::vector<engine::Image> savedAgain = framesAfterTwoDeaths(true);
  for (std::size_t death = 0; death < saved.size(); ++death) {
    SCOPED_TRACE(death);
    EXPECT_EQ(savedAgain[death].pixels, saved[death].pixels);
    ASSERT_NE(failed[death].pixels, saved[death].pixels);
    // Only along the top, clear of the player and of what kills.
    for (int y = 0; y < saved[death].height; ++y) {
      for (int x = 0; x < saved[death].width; ++x) {
        if (failed[death].at(x, y) != saved[death].at(x, y)) {
          ASSERT_LT(y, saved[death].height / 8) << x;
        }
      }
    }
  }
}

}  // namespace
}  // namespace ixla
