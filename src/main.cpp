/*
 * Starts the game with its catalogue and room set-up, runs it to the end, and turns a failure into
 * a message and exit code 1.
 */
#include <iostream>
#include <random>

#include "level/room_setup.hpp"
#include "platform/application.hpp"
#include "resources/catalogue.hpp"

namespace {

constexpr const char* title = "Ixla";
constexpr const char* failure = "Ixla cannot run";

}  // namespace

int main() try {
  using namespace ixla::engine;

  // Declared before the game, so it is destroyed after it.
  const QuitSignals quitSignals;
  Application game(title, ixla::gameCatalogue(), ixla::setUpRoom,
                   {.saveFolder = user_save_folder(title),
                    .seed = std::random_device()(),
                    .audio = AudioOutput::device,
                    .debugOutput = &std::cout});
  game.run();
  return 0;
} catch (const ixla::engine::FolderInUse& inUse) {
  ixla::engine::tell_player(failure, inUse.what());
  return 1;
} catch (const std::exception& error) {
  std::cerr << failure << ": " << error.what() << '\n';
  return 1;
}
