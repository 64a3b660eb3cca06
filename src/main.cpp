#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/folders.h"
#include "platform/report.h"
#include "platform/sdl_platform.h"
#include "runtime/stage.h"
#include "runtime/timers.h"
#include "shell/game_stage.h"

namespace latchkey {
namespace {

constexpr const char* kUsage =
    "usage: latchkey [--help | --version]\n"
    "A room-escape game, played by mouse or by touch.\n"
    "\n"
    "Environment:\n"
    "  LATCHKEY_ASSETS  the folder of the pictures, layouts and sounds\n"
    "  LATCHKEY_FONTS   the folder that holds the quicksand and dejavu font folders";

// The game and what it runs on.
struct Game {
  Game(const Folders& folders, std::future<Layout>& layout)
      : platform(folders), stage(layout.get()), game(platform, stage, timers) {}

  SdlPlatform platform;
  Stage stage;
  Timers timers;
  GameStage game;
};

void play() {
  const Folders folders = find_folders();
  // The layouts are read while the window opens, except in a browser, whose page has one thread.
#ifdef __EMSCRIPTEN__
  constexpr auto kAside = std::launch::deferred;
#else
  constexpr auto kAside = std::launch::async;
#endif
  auto layout = std::async(kAside, load_game_layout, folders.assets);
  auto run = std::make_unique<Game>(folders, layout);
  Game& game = *run;
  const bool ended = game.platform.run(game.stage, game.timers, [&game](bool active) {
    active ? game.game.activate() : game.game.deactivate();
  });
  // In a browser the game goes on in the page after this function has returned.
  if (!ended) static_cast<void>(run.release());
}

const char* answer_option(const std::string& option) {
  if (option == "--help") return kUsage;
  if (option == "--version") return "Latchkey " LATCHKEY_VERSION;
  throw std::runtime_error("unknown option " + option + "; try --help");
}

}  // namespace
}  // namespace latchkey

int main(int argc, char** argv) try {
  if (argc == 1) latchkey::play();
  for (int i = 1; i < argc; ++i) std::puts(latchkey::answer_option(argv[i]));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  latchkey::report(error.what());
  return EXIT_FAILURE;
}
