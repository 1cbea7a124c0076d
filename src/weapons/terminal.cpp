/*
 * Lets the player browse the weapons and answer yes or no. Each sideways move also updates the
 * station that opened the terminal, and either answer leads to one submit routine that closes the
 * screen and hands control back. The handle to the station may be empty, so it is tested before
 * each use.
 */
#include "weapons/terminal.hpp"

#include "interface/menu_input.hpp"
#include "interface/pen.hpp"
#include "weapons/firing.hpp"
#include "weapons/weapon_spawn.hpp"

namespace ixla {
namespace {

/// The panel's top left corner.
constexpr Point panel{176, 32};
// Must match the place of the yes label in the constructor's list.
constexpr int yesRow = 0;

void drawSelection(Weapon weapon) {
  draw_set_halign(fa_left);
  draw_text_colour(panel.x + 26, panel.y + 8, "SELECTION:#" + std::string(nameOf(weapon)), txtCol_red2, txtCol_red2, 1);
  draw_sprite(spr_ent_wpnPickupArrow_LR, 0, panel.x + 12, panel.y + 19);
  draw_sprite(spr_ent_wpnPickupArrow_LR, 1, panel.x + 116, panel.y + 19);
  draw_sprite(spr_ent_wpnSpawnFGIc, static_cast<int>(weapon), panel.x + 94, panel.y + 10);
}

void drawAnswers(const MenuList& menu) {
  const double centre = menu.position.x;
  draw_set_halign(fa_center);
  for (int row = 0; row < menu.count(); ++row) draw_text(centre, menu.rowTop(row), menu.labels[row]);
  const double markedTop = menu.rowTop(menu.spos);
  draw_rectangle(centre - 20, markedTop + 2, centre - 18, markedTop + 4, false);
}

const ObjectTypes<obj_ent_wpnSelectionUI> types;

}  // namespace

obj_ent_wpnSelectionUI::obj_ent_wpnSelectionUI()
    : Object(MenuList{.labels = {"! YES !", "! NO !"}, .position = {panel.x + 64, panel.y + 32}, .pitch = 12}) {}

void obj_ent_wpnSelectionUI::create() {
  Parent::create();
  // A station overwrites this pick with its own offer right after creating the terminal, so it
  // lasts only when something else creates one.
  wpnSel = static_cast<Weapon>(irandom_range(0, weaponKinds - 1));
}

void obj_ent_wpnSelectionUI::browse(int way) {
  wpnSel = static_cast<Weapon>(cycled(static_cast<int>(wpnSel), way, weaponKinds));
  if (parDispenser) parDispenser->offer(wpnSel);
  playSidewaysSound(way);
}

void obj_ent_wpnSelectionUI::submit() { scr_ui_menu_wpnSel_submit(*this); }

void obj_ent_wpnSelectionUI::drawGui() {
  dimScreen(0.2);
  draw_sprite(sprite_index, 0, panel.x, panel.y);
  draw_set_font(fnt_cb);
  drawSelection(wpnSel);
  drawAnswers(menu);
  draw_set_halign(fa_left);
}

void scr_ui_menu_wpnSel_submit(obj_ent_wpnSelectionUI& terminal) {
  terminal.instance_destroy();
  if (terminal.menu.spos == yesRow) takeWeapon(terminal.wpnSel);
  // Opening the terminal cleared the station's `loaded` flag; only the alarm that `rest` sets
  // brings the gun back.
  if (terminal.parDispenser) terminal.parDispenser->rest();
  // A station opens no terminal while `playerLocked` is set, so leaving it set would block the
  // next one too.
  global.pauseGameState = global.playerLocked = false;
}

}  // namespace ixla
