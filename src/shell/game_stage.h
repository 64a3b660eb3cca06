#pragma once

#include <string>
#include <vector>

#include "runtime/layout.h"
#include "runtime/services.h"
#include "runtime/stage.h"
#include "runtime/timers.h"
#include "shell/level_flow.h"
#include "shell/menus.h"
#include "shell/progress.h"
#include "shell/speaker.h"

namespace latchkey {

// The screen that the game starts on. The shell's layout alone draws it.
inline constexpr int kSplashScreen = 1;

// The layout files in the assets folder, in the order in which they are added: the shell's, then
// the rooms'.
[[nodiscard]] std::vector<std::string> game_layout_files();
// The shell's layout with those of all the rooms. Throws a FileError.
[[nodiscard]] Layout load_game_layout(const std::string& assets_dir);

// The game. Making it is the start-up: it shows the splash screen, and from then on acts through
// the handlers that it leaves with the stage and the timers.
class GameStage {
 public:
  GameStage(Platform& platform, Stage& stage, Timers& timers);
  GameStage(const GameStage&) = delete;
  GameStage& operator=(const GameStage&) = delete;

  // The application has come to the front, or has left it.
  void activate() { speaker_.start_music(); }
  void deactivate() { speaker_.stop_music(); }

  // For replays: unlocks everything for this run and starts a level as its button does.
  void jump_to_level(int level);
  [[nodiscard]] const Room& room_of(int level) const { return levels_.room_of(level); }

 private:
  Speaker speaker_;
  Progress progress_;
  LevelFlow levels_;
  Menus menus_;
};

}  // namespace latchkey
