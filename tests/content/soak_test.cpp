#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "core/global_input.hpp"
#include "core/progress.hpp"
#include "platform/graphics/drawing.hpp"
#include "platform/graphics/graphics.hpp"
#include "player/death.hpp"
#include "session/scene.hpp"
#include "session/session.hpp"
#include "session/words.hpp"
#include "soak/monkey.hpp"
#include "support/game_test.hpp"

namespace ixla {
namespace {

TEST(Soak, RandomInputBreaksNoRoomAndTheMenuStaysWithinReach) {
  for (Room room{0}; room.index < std::ssize(gameAssets().rooms); ++room.index) {
    EXPECT_NO_THROW(soak(room, room.index, 600)) << nameOf(room);
  }
}

using Endurance = GameTest;

/// What the game holds that it must let go of again: a surface holds drawings, and a drawing may hold others.
std::map<std::string_view, long> holdings() {
  return {{"instances", std::ssize(every_object.instances)},
          {"emitters", engine::Census<AudioEmitter>::living()},
          {"drawings", engine::Census<engine::Drawing>::living()},
          {"sprites", engine::Graphics::current().runtime_sprite_count()},
          {"paths", engine::Census<Path>::living()},
          {"particle systems", std::ssize(ParticleSystem::all())}};
}

TEST_F(Endurance, RetriesPausesAndRoomChangesLeaveNothingBehind) {
  const Entrance there = entrancesOf(gs01_topLeft).front();
  const Entrance back = entrancesOf(gs01_spawnCenter).front();
  const auto travel = [&](const Entrance& way) {
    way.link.carry(player());
    session().engine().world.settle();
  };
  const auto holdingsAfter = [&](int rounds) {
    for (int round = 0; round < rounds; ++round) {
      travel(there);
      play("weapon " + string(round % weaponKinds) + "; press MouseLeft; spawn obj_fx_xplosionGlass 0 0; step 2");
      play("release MouseLeft; tap Escape; mouse 480 432; tap MouseLeft; expect obj_ui_Pause 0");
      scr_player_hitHazard(player());
      play("step 1; spawn obj_ui_death 0 0; tap MouseLeft; expect obj_ui_death 0");
      EXPECT_FALSE(global.playerRespawning);
      travel(back);
    }
    session().seed(1);
    travel(there);
    return holdings();
  };
  enterRoom(gs01_spawnCenter);
  const auto early = holdingsAfter(5);
  EXPECT_EQ(holdingsAfter(495), early);
}

TEST_F(Endurance, TheGameStartsAndSavesWhateverIsInItsSaveFolder) {
  // A finished stage and a rebound key leave every kind of file there.
  globalInput().rebind({vk_left, vk_right, vk_down, vk_up, vk_space, vk_shift, vk_tab});
  play("room gs01_spawnCenter; step 100; spawn obj_ui_LvLComplete 0 0");
  std::map<std::filesystem::path, std::string> files;
  for (const auto& file : std::filesystem::directory_iterator(saveFolder())) files[file] = engine::read_asset(file);
  ASSERT_GE(files.size(), 4U);

  Random dice;
  const auto noise = [&](std::string bytes, int changes) {
    // An empty file, such as the one that holds the folder for the game, has nothing to change.
    if (bytes.empty()) return bytes;
    while (changes-- > 0) bytes[dice.whole(0, std::ssize(bytes) - 1)] = static_cast<char>(dice.whole(0, 255));
    return bytes;
  };
  const std::function<std::string(const std::string&)> damages[]{
      [](const auto&) { return ""; },
      [](const auto& whole) { return whole.substr(0, whole.size() / 2); },
      [&](const auto& whole) { return noise(whole, 8); },
      [&](const auto&) { return noise(std::string(4096, 0), 20'000); },
      [](const auto& whole) { return whole + std::string(20'000'000, '9'); },
  };
  for (const auto& damage : damages) {
    for (const auto& [file, whole] : files) std::ofstream(file, std::ios::binary) << damage(whole);
    relaunch();
    play("step 150; expect room men_Main");
    global.totalRetries = 7;
    scr_globalSave();
    relaunch();
    EXPECT_EQ(global.totalRetries, 7);
  }
}

TEST_F(Endurance, AGameKilledWhileSavingLeavesAWholeFile) {
  for (int delay = 0; delay < 3000; delay += 150) {
    global.sfxVol = 0.25;
    scr_globalSave();
    const pid_t saver = fork();
    ASSERT_NE(saver, -1);  // To `kill`, that would mean every process.
    if (saver == 0) {
      global.sfxVol = 0.5;
      for (;;) scr_globalSave();
    }
    usleep(delay);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    relaunch();
    // The old file or the new one: a torn file would lose the setting to its default.
    ASSERT_THAT(global.sfxVol, testing::AnyOf(0.25, 0.5));
  }
}

}  // namespace
}  // namespace ixla
