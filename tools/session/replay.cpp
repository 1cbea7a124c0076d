/*
 * Plays a text of commands in a session, one to a line. Each line becomes a `Command`, which looks
 * up its first word in a table and lets the method found there read the words that follow.
 * Anything wrong is thrown as a std::runtime_error, to which `runReplay` adds the line number
 * before it gives up on the rest. Keys, buttons and the room live in the session, so they carry
 * over from line to line.
 */
#include "session/replay.hpp"

#include <map>
#include <sstream>

#include "core/global_display.hpp"
#include "core/global_input.hpp"
#include "platform/graphics/image.hpp"
#include "session/scene.hpp"
#include "session/session.hpp"
#include "session/words.hpp"
#include "weapons/firing.hpp"

namespace ixla {
namespace {

[[noreturn]] void fail(const std::string& reason) { throw std::runtime_error(reason); }

std::string_view spriteName(Sprite sprite) {
  const engine::Names& names = gameAssets().catalogue.sprites;
  // No sprite, or an index past the end of the catalogue, reads as "none".
  return sprite && sprite.index < std::ssize(names) ? names[sprite.index] : "none";
}

Key keyNamed(const std::string& name) {
  static const std::map<std::string, Key> keys{{"Space", vk_space}, {"Enter", vk_enter}, {"Escape", vk_escape},
                                               {"Up", vk_up},       {"Down", vk_down},   {"Left", vk_left},
                                               {"Right", vk_right}, {"F4", vk_f4},       {"F9", vk_f9}};
  // Single capital letters are keys by themselves; lower case is refused as unknown.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return key_of(name[0]);
  if (!keys.contains(name)) fail("unknown key " + name);
  return keys.at(name);
}

/// One line, read word by word.
class Command {
 public:
  // Everything from the first '#' on is cut off. Without one, `find` gives npos and the whole line
  // is kept.
  Command(Session& running, const std::string& line, std::ostream& printed)
      : session(running), words(line.substr(0, line.find('#'))), output(printed) {}

  void run() {
    static const std::map<std::string, void (Command::*)()> commands{
        {"step", &Command::step},   {"press", &Command::press},   {"release", &Command::release},
        {"tap", &Command::tap},     {"mouse", &Command::mouse},   {"aim", &Command::aim},
        {"print", &Command::print}, {"count", &Command::count},   {"expect", &Command::expect},
        {"shot", &Command::shot},   {"seed", &Command::seed},     {"room", &Command::enter},
        {"clear", &Command::clear}, {"remove", &Command::remove}, {"spawn", &Command::spawn},
        {"move", &Command::move},   {"weapon", &Command::weapon}};
    std::string name;
    // A blank line, or one with only a comment, does nothing.
    if (!(words >> name)) return;
    if (!commands.contains(name)) fail("unknown command " + name);
    (this->*commands.at(name))();
    // Surplus words are noticed only after the command has run: "step 1 2" takes its step, then
    // fails with "unexpected 2".
    if (std::string extra; words >> extra) fail("unexpected " + extra);
    session.engine().world.settle();
  }

 private:
  std::string word() {
    std::string next;
    if (!(words >> next)) fail("the line ends too soon");
    return next;
  }

  Point point() {
    constexpr double far = 1e6;
    // Braces evaluate from left to right, so x is read before y. The arguments of an ordinary call
    // would have no such order.
    return {numberIn(word(), -far, far), numberIn(word(), -far, far)};
  }

  // The two mouse buttons are told apart here because `keyNamed` knows only keys. What is pressed
  // stays down over later lines until it is released.
  void setSwitch(const std::string& name, bool down) {
    engine::Input& input = session.engine().input;
    if (name == "MouseLeft" || name == "MouseRight") {
      input.set_button(name == "MouseLeft" ? mb_left : mb_right, down);
    } else {
      input.set_key(keyNamed(name), down);
    }
  }

  void step() { session.step(numberIn<int>(word())); }
  void press() { setSwitch(word(), true); }
  void release() { setSwitch(word(), false); }
  void mouse() { session.pointAt(point()); }
  void aim() { session.aimAt(point()); }

  void tap() {
    const std::string name = word();
    // The game sees one step with the key down and one with it up, so a tap takes two steps.
    for (const bool down : {true, false}) {
      setSwitch(name, down);
      session.step();
    }
  }

  void print() {
    const std::string subject = word();
    if (subject == "room") {
      output << "room " << nameOf(room()) << '\n';
      return;
    }
    for (const Instance& instance : with(objectNamed(subject))) {
      output << instance.type().info.name << ' ' << nameOf(Point{instance.x, instance.y}) << ' '
             << spriteName(instance.sprite_index) << '\n';
    }
  }

  void count() {
    const ObjectType& type = objectNamed(word());
    output << type.info.name << ' ' << with(type).count() << '\n';
  }

  void expect() {
    const std::string subject = word();
    if (subject == "room") {
      const std::string wanted = word();
      if (wanted != nameOf(room())) fail("the room is " + nameOf(room()) + ", not " + wanted);
      return;
    }
    // Instances are counted exactly, so a wanted 0 passes only when none are left.
    const int found = with(objectNamed(subject)).count();
    if (const int wanted = numberIn<int>(word()); wanted != found) {
      fail("there are " + string(found) + " of " + subject + ", not " + string(wanted));
    }
  }

  void shot() { engine::write_png(word(), session.photograph()); }
  void seed() { session.seed(numberIn<std::uint64_t>(word())); }

  void enter() { enterRoom(roomNamed(word())); }
  void clear() { clearRoom(); }
  // The range is checked before the cast, so that no number outside the weapon kinds becomes a
  // `Weapon`.
  void weapon() { takeWeapon(static_cast<Weapon>(numberIn(word(), 0, weaponKinds - 1))); }

  void remove() {
    const std::string name = word();
    // Only these two exact names are refused.
    if (name == obj_GlobalInput::info.name || name == obj_GlobalDisplay::info.name) {
      fail("the game cannot run without " + name);
    }
    removeAll(objectNamed(name));
  }

  void spawn() {
    const ObjectType& type = objectNamed(word());
    const auto [x, y] = point();
    instance_create(x, y, type);
  }

  void move() {
    const std::string name = word();
    // Only the first instance is moved, however many there are.
    Instance* first = with(objectNamed(name)).first();
    if (first == nullptr) fail("there is no " + name);
    moveTo(*first, point());
  }

  Session& session;
  std::istringstream words;
  std::ostream& output;
};

}  // namespace

void runReplay(Session& session, std::istream& commands, std::ostream& output, int firstLine) {
  int lineNumber = firstLine - 1;
  for (std::string line; std::getline(commands, line);) {
    ++lineNumber;
    try {
      Command(session, line, output).run();
    } catch (const std::runtime_error& error) {
      fail("line " + string(lineNumber) + ": " + error.what());
    }
  }
}

void runReplay(Session& session, const std::string& commands, int firstLine) {
  std::istringstream input(commands);
  // What the commands print is collected here and dropped, so this form is for scripts run for
  // their effects and checks.
  std::ostringstream printed;
  runReplay(session, input, printed, firstLine);
}

}  // namespace ixla
