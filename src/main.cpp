#include <iostream>
#include <random>

#include "level/room_setup.hpp"
#include "platform/engine.hpp"
#include "platform/graphics/window.hpp"
#include "resources/catalogue.hpp"

int main() try {
  using namespace ixla::engine;
  constexpr const char* title = "Ixla";

  const QuitSignals quitSignals;
  const Assets assets(ixla::gameCatalogue());
  Window window(title, assets.pictures);
  SystemClock clock;
  Engine game(assets, ixla::setUpRoom, clock,
              {.saveFolder = user_save_folder(title),
               .seed = std::random_device()(),
               .audio = AudioOutput::device,
               .debugOutput = &std::cout});
  game.run(window);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "Ixla cannot run: " << error.what() << '\n';
  return 1;
}
