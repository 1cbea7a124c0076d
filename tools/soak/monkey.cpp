/*
 * Plays a room at random and checks the world after every step. One seed drives both the game and
 * the dice, so that a failure can be repeated. flail rolls for input and interference and
 * makeForTheMenu then looks for the way out; both move on through Monkey::step, which counts the
 * steps and makes the checks.
 */
#include "soak/monkey.hpp"

#include "core/global_input.hpp"
#include "interface/overlay_menu.hpp"
#include "player/death.hpp"
#include "player/ixla.hpp"
#include "session/scene.hpp"
#include "session/session.hpp"
#include "session/words.hpp"
#include "weapons/firing.hpp"
#include "world/materials.hpp"
#include "world/movement.hpp"

namespace ixla {
namespace {

constexpr std::array playKeys{key_of('A'), key_of('D'), key_of('S'), key_of('W'), key_of('E'), vk_space};
constexpr std::array otherKeys{vk_up, vk_down, vk_left, vk_right, vk_enter, vk_escape, vk_f4, vk_f9, key_of('Z')};

class Monkey {
 public:
  Monkey(Room room, std::uint64_t seed) : dice(seed) {
    session.seed(seed);
    enterRoom(room);
  }

  int steps = 0;

  bool hasQuit() { return session.engine().world.is_ending(); }

  void flail() {
    // No call rolls two of its arguments: compilers differ in which they work out first.
    if (onceIn(6)) {
      const bool down = onceIn(2);
      // About half of these rolls press a key and half let one go, so keys stay held over several
      // steps.
      input.set_key(anyOf(playKeys), down);
    }
    if (onceIn(60)) tap(anyOf(otherKeys));
    if (onceIn(20)) {
      const bool down = onceIn(2);
      input.set_button(anyOf(std::array{mb_left, mb_right}), down);
    }
    // Two rolls are fine within braces, which are worked out from left to right.
    if (onceIn(10)) session.pointAt({dice.between(0, engine::picture_width), dice.between(0, engine::picture_height)});
    if (onceIn(60)) {
      const double pull = dice.unit();
      input.set_pad_button(static_cast<GamepadButton>(dice.whole(gp_face1, gp_padr)), pull);
    }
    if (onceIn(60)) {
      const double push = dice.between(-1, 1);
      input.set_pad_axis(static_cast<GamepadAxis>(dice.whole(gp_axislh, gp_axisrv)), push);
    }
    if (onceIn(90)) input.release_pad();
    // Looked up anew each time, as there may be no player, or another one than before.
    if (auto* player = instance_first<obj_ixla>()) haunt(*player);
    step();
  }

  /// Someone who does not know the menus, but keeps trying what they might answer to.
  void makeForTheMenu() {
    constexpr int patience = 50'000;
    // Keys still held from the flailing would otherwise mix with the taps.
    input.release_all();
    for (const int giveUp = steps + patience; room() != men_Main && !hasQuit();) {
      if (steps > giveUp) fail("the main menu cannot be reached");
      tap(anyOf(std::array{vk_escape, vk_up, vk_down, vk_enter, globalInput().k_jump}));
      // Gives the game up to eight steps to answer a tap, but none once the menu is reached.
      for (int i = 0; i < 8 && room() != men_Main; ++i) step();
    }
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error(what + " in " + nameOf(room()) + " at step " + string(steps));
  }

  bool onceIn(int times) { return dice.whole(1, times) == 1; }

  template <class T, std::size_t count>
  T anyOf(const std::array<T, count>& choices) {
    return choices[dice.whole(0, count - 1)];
  }

  // Pressed and let go between two steps, so the key is not held into later ones.
  void tap(Key key) {
    input.set_key(key, true);
    input.set_key(key, false);
  }

  /// Random keys alone would never get far from the door, let alone find a weapon.
  void haunt(obj_ixla& player) {
    // On average a weapon comes every 200 steps and a hit every 2000, so 1500 steps bring seven or
    // eight weapons and often no hit.
    if (onceIn(200)) takeWeapon(static_cast<Weapon>(dice.whole(0, weaponKinds - 1)));
    if (onceIn(2000)) scr_player_hitHazard(player);
    if (!onceIn(60)) return;
    const Point place{floor(dice.between(0, room_width())), floor(dice.between(0, room_height()))};
    // solidAt takes an offset from where the player stands: from x 100 to place 250 it is 150.
    const bool isFree =
        !scr_tileCheckCell(mainLayer, place.x, place.y) && !solidAt(player, place.x - player.x, place.y - player.y);
    if (isFree) moveTo(player, place);
  }

  void step() {
    session.step();
    ++steps;
    int menus = 0;
    for (const Instance& instance : with(every_object)) {
      // One test serves both coordinates, since an infinity or NaN in either leaves the sum not
      // finite, even when opposite infinities meet.
      if (!std::isfinite(instance.x + instance.y)) fail(std::string(instance.type().info.name) + " is nowhere");
      if (!instance.type().info.fixed && dynamic_cast<const OverlayMenu*>(&instance)) ++menus;
    }
    if (menus > 1) fail("two menus share the input");
    if (instance_number<obj_ixla>() > 1) fail("there are two players");
  }

  Session session;
  // Bound to the engine inside the session, so it must be declared after it.
  engine::Input& input = session.engine().input;
  Random dice;
};

}  // namespace

// When the game quits early, makeForTheMenu ends at once and the result can be less than `steps`.
// Otherwise the way to the menu is counted on top.
int soak(Room room, std::uint64_t seed, int steps) {
  Monkey monkey(room, seed);
  while (monkey.steps < steps && !monkey.hasQuit()) monkey.flail();
  // The editor's menu is only a heading: nothing leads there, and it takes no input.
  if (room != men_Editor) monkey.makeForTheMenu();
  return monkey.steps;
}

}  // namespace ixla
