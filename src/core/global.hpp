#pragma once

#include <array>
#include <optional>
#include <string>

#include "resources/resources.hpp"

namespace ixla {

/// The rating that a stage is being played for.
enum GameMode { EASY, NORMAL, HARD };

enum class Weapon { drone, nailGun, sprayGun, proximityLauncher, rocketLauncher, plasmaGun, railGun, sawGun, blitzGun };
inline constexpr int weaponKinds = 9;

enum class BackdropStyle {
  city = 11,
  flight = 12,
  cave = 21,
  sewer = 31,
  industry = 41,
  opening = 91,
  bossRoom = 92,
  none = 999,
};

inline constexpr int stageCount = 4;
/// The number of the last stage.
inline constexpr int maxlvls = stageCount - 1;
inline constexpr int totalInfoBalls = 15;
inline constexpr int totalTargets = 3;

/// Each stage's first room, and the room that PLAY enters for it.
inline constexpr std::array lvlSpawn{in01_spawn, gs01_spawnCenter, rm_sc02_spawn, rm_sc03_spawn};
inline constexpr std::array storySpawn{in00_story, gs01_spawnCenter, rm_sc02_spawn, rm_sc03_spawn};

// Progress files hold both of these for "no best time yet".
inline constexpr int noTimeShort = 99999;
inline constexpr int noTimeLong = 999999;
constexpr bool isRealTime(int seconds) { return seconds != noTimeShort && seconds != noTimeLong; }

inline constexpr Colour txtCol_red1 = make_colour_rgb(170, 0, 23);
inline constexpr Colour txtCol_red2 = make_colour_rgb(255, 226, 223);
inline constexpr Colour txtCol_slvrDrk = make_colour_rgb(49, 39, 49);
inline constexpr Colour txtCol_slvr1 = make_colour_rgb(103, 105, 118);
inline constexpr Colour txtCol_slvr2 = make_colour_rgb(229, 229, 249);
inline constexpr Colour txtCol_viol1 = make_colour_rgb(156, 66, 169);
inline constexpr Colour txtCol_viol2 = make_colour_rgb(233, 190, 253);

/// The state that the whole game shares, with its values at start-up.
struct Globals {
  // Kept in the progress file.
  int totalRetries = 0;
  int LvLReached = 0;
  std::array<int, stageCount> lvlTimeBestS{noTimeShort, noTimeLong, noTimeLong, noTimeLong};
  int lvlTimeBestSFull = noTimeLong;
  std::array<GameMode, stageCount> lvlDiffSolved{};
  double musicVol = 0.6;
  double sfxVol = 0.9;
  bool vSynch = true;
  bool statRun = true;  ///< Whether times go to the leaderboards.

  // The run.
  GameMode gameMode = HARD;
  int currentlvl = 0;
  int currentRetries = 0;
  int fireCount = 0;
  int hits = 0;
  int kickHits = 0;
  int kills = 0;
  int inDir = 0;  ///< The side by which the opening room was left.
  int infoBallCount = 0;
  std::array<bool, totalInfoBalls> infoBallFound{};
  std::array<bool, totalTargets> mainTargetalive{true, true, true};

  // The weapon.
  bool touchedWeapon = false;  ///< Nothing fires until a weapon has been taken in this stage.
  bool switchedWeapon = false;
  int weaponCount = 0;
  Weapon currentWeapon = Weapon::drone;
  std::optional<Weapon> firstWeaponChoice;
  double aimAngle = 0;  ///< The direction of the last shot.

  // The clocks.
  bool countTime = false;
  double currentLvlTimeS = 0;
  int currentLvlTimeM = 0;
  int currentLvlTimeH = 0;
  int currentLvlTimeTotalS = 0;  ///< The time of the stage just finished.
  bool countTimeFull = false;
  int currentLvlTimeFullS = 0;

  // The player.
  bool pauseGameState = true;     ///< While set, the pause key does nothing.
  bool playerLocked = false;      ///< Frozen in place, and out of harm's way.
  bool playerRespawning = false;  ///< Dying or dead: deaf to input, but still falling.
  bool controlsLocked = false;
  double pX = 0;  ///< Where enemies take the player to be.
  double pY = 0;
  double pSpawnX = 0;
  double pSpawnY = 0;
  int pSpawnFacingOut = 1;

  // The picture.
  bool showHUD = false;
  bool zoom = true;
  double shake = 0;   ///< In pixels.
  double disVis = 0;  ///< How far the colours drift apart.
  BackdropStyle bgStyle = BackdropStyle::none;
  std::array<double, 4> bgfOffsetX{};
  std::array<double, 4> bgfOffsetY{};
  Font fntTitle;
  Font fnt16px;
  Font fnt6px;
  Font fnt12px;

  // The room.
  int cellsW = 0;
  int cellsH = 0;
  PathGrid lvldat_mp_grid;

  std::string dataPrefix = "R151107";  ///< Part of the names of the progress file and the leaderboards.
  bool steamapi = false;
  int score = 0;
  bool allowDebug = false;
  bool debugOverlay = false;
};

inline Globals global;

/// Gives the globals their first values and loads the player's progress.
struct obj_GlobalReg : Object<obj_GlobalReg> {
  static constexpr ObjectInfo info{.name = "obj_GlobalReg", .sprite = spr_core, .visible = false, .persistent = true};

  void create() override;
  void onDestroy() override;
};

void scr_init_defineGlobals();

}  // namespace ixla
