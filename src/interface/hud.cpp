#include "interface/hud.hpp"

#include "core/global.hpp"
#include "core/global_display.hpp"
#include "core/progress.hpp"

namespace ixla {
namespace {

/// The clock's minute ends a tenth of a second early. Stored best times were measured with it.
constexpr double clockMinute = 59.9;

const ObjectTypes<obj_GlobalHUD> types;

}  // namespace

void obj_GlobalHUD::create() {
  display_set_gui_size(guiWidth, guiHeight);
  global.showHUD = global.countTime = false;
  resetStageClock();
}

void obj_GlobalHUD::step() {
  if (global.countTime) global.currentLvlTimeS += 1.0 / room_speed();
  if (is_above(global.currentLvlTimeS, clockMinute) && is_below(global.currentLvlTimeS, 60)) {
    global.currentLvlTimeS = 0;
    ++global.currentLvlTimeM;
  }
  if (global.currentLvlTimeM == 60) {
    global.currentLvlTimeM = 0;
    ++global.currentLvlTimeH;
  }
}

int stageSeconds() {
  return round(global.currentLvlTimeS) + 60 * global.currentLvlTimeM + 3600 * global.currentLvlTimeH;
}

}  // namespace ixla
