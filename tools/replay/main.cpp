/*
 * Sorts the command line into options and one source, then plays the commands from that source on
 * a new session. With --sound, a recording is hooked into the session and listens to the mixer
 * after each step. The hook refers to both the recording and the session, so the recording is
 * created first and is destroyed after the session.
 */
#include <fstream>
#include <iostream>
#include <map>
#include <optional>

#include "session/program.hpp"
#include "session/replay.hpp"
#include "session/session.hpp"
#include "session/sound_recording.hpp"

namespace ixla {
namespace {

// docs/CONTENT.md tells the options and lists the commands in the same words, and tests/programs_test.sh holds the
// two together.
constexpr const char* usage =
    "[--saves DIR] [--sound FILE.wav] FILE\n"
    "Runs the replay commands in FILE, or with - those on standard input.\n"
    "--saves keeps the saves in DIR rather than in a temporary folder. --sound writes what is heard,\n"
    "a step of sound for each step, as 16-bit stereo WAV at 44100 Hz. The commands:\n"
    "  step N: run N steps\n"
    "  press KEY, release KEY, tap KEY: A to Z, Space, Enter, Escape, Up, Down, Left, Right, F4, F9, MouseLeft, "
    "MouseRight; a tap takes two steps\n"
    "  mouse X Y, aim X Y: put the pointer on a pixel of the window; keep it on a point of the room\n"
    "  print room, print OBJECT, count OBJECT: look\n"
    "  expect room NAME, expect OBJECT N: fail unless so\n"
    "  shot FILE.png: the finished frame\n"
    "  seed N, room NAME, weapon N: seed the run; enter a room as play would; arm the player\n"
    "  spawn OBJECT X Y, move OBJECT X Y, remove OBJECT, clear: set the scene; clear leaves only the player\n";

bool run(const Arguments& arguments) {
  std::map<std::string, std::string> options;
  std::size_t at = 0;
  // Needs two arguments for the option and one more for FILE. With "--saves DIR" alone the loop
  // does not run, and the check below then finds two arguments left instead of one.
  for (; at + 2 < arguments.size() && (arguments[at] == "--saves" || arguments[at] == "--sound"); at += 2) {
    // An option that is given twice is refused, as emplace does not replace the first value.
    if (!options.emplace(arguments[at], arguments[at + 1]).second) throw WrongUsage();
  }
  // The count is tested first, so an empty command line throws before arguments[at] is read. A
  // lone "-" passes, since it has only one dash.
  if (at + 1 != arguments.size() || arguments[at].starts_with("--")) throw WrongUsage();
  const std::string& source = arguments[at];
  std::ifstream file;
  if (source != "-") {
    file.open(source);
    // Some platforms open a directory as a stream without complaint, so that is asked separately.
    if (!file || std::filesystem::is_directory(source)) throw std::runtime_error("cannot read " + source);
  }
  std::optional<SoundRecording> sound;
  if (options.contains("--sound")) sound.emplace(options["--sound"]);

  Session session(options["--saves"], sound ? engine::AudioOutput::loopback : engine::AudioOutput::none);
  if (sound) session.afterStep = [&] { sound->listen(session.engine().mixer); };
  try {
    // The file is left unopened just when the source is "-".
    runReplay(session, file.is_open() ? file : std::cin, std::cout);
  } catch (...) {
    // What was heard up to the fault is kept whole.
    if (sound) sound->finish();
    throw;
  }
  if (sound) sound->finish();
  return true;
}

}  // namespace
}  // namespace ixla

int main(int argc, char** argv) { return ixla::runProgram(argc, argv, ixla::usage, ixla::run); }
