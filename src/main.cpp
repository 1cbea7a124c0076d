#include <iostream>
#include <random>

#include "level/room_setup.hpp"
#include "platform/application.hpp"
#include "resources/catalogue.hpp"

int main() try {
  using namespace ixla::engine;
  constexpr const char* title = "Ixla";

  const QuitSignals quitSignals;
  Application game(title, ixla::gameCatalogue(), ixla::setUpRoom,
                   {.saveFolder = user_save_folder(title),
                    .seed = std::random_device()(),
                    .audio = AudioOutput::device,
                    .debugOutput = &std::cout});
  game.run();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "Ixla cannot run: " << error.what() << '\n';
  return 1;
}
