#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

// The game, once its layout is whole.
struct Game {
  Game(SdlPlatform& platform, Layout layout)
      : stage(std::move(layout)), game(platform, stage, timers) {}

  Stage stage;
  Timers timers;
  GameStage game;
};

// The splash screen, drawn from the shell's layout alone, and the rest of the start, made while it
// is on show: a room's layout at each slice, and then the game.
class Startup {
 public:
  // The shell's layout is wanted once the window is open.
  Startup(const Folders& folders, std::future<Layout>& shell)
      : platform_(folders),
        assets_(folders.assets),
        splash_(shell.get()),
        layout_(splash_.layout()) {
    splash_.root().show(kSplashScreen);
  }

  // As SdlPlatform::run.
  bool run() {
    return platform_.run(splash_, [this] { return next_slice(); });
  }

 private:
  std::optional<SdlPlatform::Game> next_slice() {
    if (next_file_ < files_.size()) {
      const std::string& file = files_[next_file_];
      if (SdlPlatform::file_at_hand(file)) {
        layout_.add_file(assets_ + "/" + file);
        ++next_file_;
      }
      return std::nullopt;
    }
    Game& game = game_.emplace(platform_, std::move(layout_));
    return SdlPlatform::Game{game.stage, game.timers, [&game](bool active) {
                               active ? game.game.activate() : game.game.deactivate();
                             }};
  }

  SdlPlatform platform_;
  std::string assets_;
  Stage splash_;
  Layout layout_;
  std::vector<std::string> files_ = game_layout_files();
  std::size_t next_file_ = 1;  // the shell's is in
  std::optional<Game> game_;
};

void play() {
  const Folders folders = find_folders();
  // The shell's layout is read while the window opens, except in a browser, whose page has one
  // thread.
#ifdef __EMSCRIPTEN__
  constexpr auto kAside = std::launch::deferred;
#else
  constexpr auto kAside = std::launch::async;
#endif
  auto shell = std::async(kAside, [&folders] {
    Layout layout;
    layout.add_file(folders.assets + "/" + game_layout_files().front());
    return layout;
  });
  auto startup = std::make_unique<Startup>(folders, shell);
  // In a browser the game goes on in the page after this function has returned.
  if (!startup->run()) static_cast<void>(startup.release());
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
