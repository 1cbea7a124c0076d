#include "interface/death_overlay.hpp"

#include "core/global.hpp"
#include "interface/run_flow.hpp"
#include "player/death.hpp"
#include "player/ixla.hpp"

namespace ixla {
namespace {

enum Row { retry, quit };

/// A stage finished after a retry gets the lowest rating. Its clock runs on from the moment of death.
void retryRoom(obj_ui_death::LevelType lvlType) {
  if (lvlType == obj_ui_death::LevelType::jet) {
    room_restart();
  } else {
    for (auto& player : with<obj_ixla>()) scr_player_reSpawn(player);
  }
  global.gameMode = EASY;
  global.pauseGameState = false;
}

void scr_ui_menu_death_submit(obj_ui_death& overlay) {
  if (overlay.menu.spos == retry) retryRoom(overlay.lvlType);
  if (overlay.menu.spos == quit) scr_ui_menu_returnToMain();
  overlay.instance_destroy();
}

const ObjectTypes<obj_ui_death> types;

}  // namespace

void obj_ui_death::open() {
  titleSt = choose({"? RETRY ?", "? WHAT ... ?", "? THAT WAS A... ?", "? WHY ... ?", "? ... ... ?", "! RETRY !",
                    "! NOPE !", "! OOPS !", "! F**K !", "! AAAHH !"});
  stat.log();
}

void obj_ui_death::submit() { scr_ui_menu_death_submit(*this); }

}  // namespace ixla
