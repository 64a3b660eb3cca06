/*
 * Puts the game together and starts it up. The constructor shows the splash screen, reads the
 * saved progress and makes the rooms, then leaves a one-tick timer that moves on to the main menu
 * after 3 seconds. The layout that all this draws on is built beforehand by load_game_layout().
 */
#include "shell/game_stage.h"

#include <chrono>

#include "rooms/catalogue.h"
#include "shell/advert.h"

namespace latchkey {
namespace {

constexpr std::chrono::milliseconds kSplashDelay{3000};

}  // namespace

std::vector<std::string> game_layout_files() {
  std::vector<std::string> files{"shell/layout.json"};
  for (const CatalogueEntry& entry : catalogue()) files.push_back(entry.folder() + "/layout.json");
  return files;
}

Layout load_game_layout(const std::string& assets_dir) {
  Layout layout;
  for (const std::string& file : game_layout_files()) {
    layout.add_file(std::string(assets_dir).append("/").append(file));
  }
  return layout;
}

// Members are built in the order of their declaration. levels_ and menus_ take references to
// speaker_ and progress_, so those two have to stay ahead of them in the class.
GameStage::GameStage(Platform& platform, Stage& stage, Timers& timers)
    : speaker_(platform.audio(), stage),
      levels_(stage, timers, platform.browser(), speaker_, progress_),
      menus_(stage, platform.browser(), speaker_, progress_, levels_) {
  stage.root().show(kSplashScreen);
  start_advert(platform);
  progress_.load(platform);
  levels_.make_rooms();
  timers.start(kSplashDelay, 1, [&screens = stage.root()] {
    if (screens.view() == kSplashScreen) screens.show("mm");  // unless a replay has jumped ahead
  });
}

void GameStage::jump_to_level(int level) {
  progress_.unlock_everything();
  speaker_.play(sndBtn);
  levels_.start(level);
}

}  // namespace latchkey
