#include "platform/storage/storage.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <random>

#include "platform/online/local_online.hpp"

namespace ixla::engine {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::IsEmpty;

class Saves : public testing::Test {
 protected:
  TemporaryFolder folder;
  Storage storage{folder.path() / "not/yet/there"};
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
    return std::string("\n[s]") + end + " kept = 7 " + end + "name=\"Zo\xC3\xAB \xF0\x9D\x84\x9E\"" + end + end +
           "[t]" + end + "x=\"\"";
  };
  const std::u16string text = u"[s]\r\n kept = 7 \r\nname=\"Zo\u00EB \U0001D11E\"\r\n\r\n[t]\r\nx=\"\"\r\n";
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
  for (int i = 0; i < 100'000; ++i) manyKeys += std::to_string(i) + "=1\n";
  for (const std::string& damaged : {
           good("\n") + "lost=\"12",
           good("\n") + "[cut\nlost=12",
           good("\n") + "[" + std::string(200, 'c') + "]\nlost=12",
           good("\n") + random_bytes(2'000'000),
           good("\n") + "lost=" + std::string(1'000'000, '1'),
           good("\n") + manyKeys,
           std::string(50'000'000, 'j') + "\r" + good("\r"),
           junk_entries() + good("\r"),
           random_bytes(100'000) + "\n" + good("\r\n"),
           utf16(u"[s]\r\n kept = 7 \r\nlost=\"\xDC00\"\r\n", false),
           utf16(u"[s]\n kept = 7 \nlost=1", true) + '\0',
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
    std::filesystem::remove(folder.path() / "not/yet/there/a.ini.damaged");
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
  EXPECT_FALSE(file_exists("a.txt.new"));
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

TEST_F(Saves, ASaveCutShortForJunkKeepsTheSectionsTheGameUses) {
  const std::string damaged = junk_entries() + "[unlocked]\nFIRST=1\nSECOND=1\n";
  file_text_write("achievements.ini", damaged);
  testing::internal::CaptureStderr();
  {
    const LocalOnline online;
    steam_set_achievement("THIRD");
  }
  testing::internal::GetCapturedStderr();
  const LocalOnline online;
  for (const char* id : {"FIRST", "SECOND", "THIRD"}) EXPECT_TRUE(steam_get_achievement(id)) << id;
  EXPECT_TRUE(file_text_read("achievements.ini.damaged") == damaged);
}

TEST_F(Saves, ALinkPlantedWhereADraftIsWrittenIsNotFollowed) {
  const TemporaryFolder outside;
  const fs::path saves = folder.path() / "not/yet/there";
  fs::create_directories(saves);
  std::ofstream(outside.path() / "theirs") << "theirs";
  for (const char* pointsTo : {"theirs", "made"}) {
    fs::create_symlink(outside.path() / pointsTo, saves / "achievements.ini.new");
    {
      const LocalOnline online;
      steam_set_achievement(pointsTo);
    }
    EXPECT_EQ(file_text_read("achievements.ini"), "[unlocked]\r\n" + std::string(pointsTo) + "=\"1\"\r\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(saves / "achievements.ini")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(saves / "achievements.ini.new")));
    EXPECT_FALSE(fs::exists(outside.path() / "made"));
    EXPECT_EQ(contents(outside.path() / "theirs"), "theirs");
    fs::remove(saves / "achievements.ini");
  }
}

TEST(LeaderboardReplies, MalformedOnesAreRejected) {
  for (const char* json : {"", "[1]", "{}", R"({"entries":[7]})", R"({"entries":[{"name":"a","score":1}]})"}) {
    EXPECT_FALSE(json_decode_entries(json)) << json;
  }
}

}  // namespace
}  // namespace ixla::engine
