#include "core/global.hpp"

#include "core/progress.hpp"

namespace ixla {
namespace {

Font spriteFont(Sprite glyphs) { return font_add_sprite(glyphs, '!', true, 1); }

const ObjectTypes<obj_GlobalReg> types;

}  // namespace

void obj_GlobalReg::create() {
  randomize();
  global = {};
  global.fntTitle = spriteFont(spr_ui_fnt_pp2s_21px);
  global.fnt16px = spriteFont(spr_ui_fnt_pp2s_16px);
  global.fnt6px = spriteFont(spr_ui_fnt_pp2s_6px_gray);
  global.fnt12px = spriteFont(spr_ui_fnt_pp2s_12px_gray);
  loadProgress();
  display_set_vsync(global.vSynch);
}

void obj_GlobalReg::onDestroy() {
  for (const Font font : {global.fntTitle, global.fnt16px, global.fnt6px, global.fnt12px}) font_delete(font);
}

// The first values stand beside the variables, so this has nothing to add.
void scr_init_defineGlobals() {}

}  // namespace ixla
