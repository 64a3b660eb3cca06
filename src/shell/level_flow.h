#pragma once

#include <map>
#include <memory>
#include <string>

#include "inventory/examine_view.h"
#include "inventory/inventory.h"
#include "rooms/common/room.h"
#include "runtime/stage.h"
#include "runtime/timers.h"
#include "shell/progress.h"
#include "shell/speaker.h"
#include "shell/walkthrough_prompt.h"

namespace latchkey {

inline constexpr int kLevelBeforeRateScreen = 5;

// Holds the rooms and the tutorials, and decides which is played and what follows it.
class LevelFlow final : private Shell {
 public:
  LevelFlow(Stage& stage, Timers& timers, Browser& browser, Speaker& speaker, Progress& progress);

  // Once a screen is shown, since the rooms take hold of their items' buttons.
  void make_rooms();

  [[nodiscard]] bool can_start(int level) const;
  // Afresh, or with its tutorial while that is due.
  void start(int level);
  // The screen that start() would show.
  [[nodiscard]] Destination start_screen(int level) const;
  // Shows its first screen and resets nothing.
  void show_level(int level);

  [[nodiscard]] bool can_resume() const { return iplayed_; }
  void resume();

  [[nodiscard]] const Room& room_of(int level) const;

 private:
  void play(Sound sound) override { speaker_.play(sound); }
  void complete_level() override;
  [[nodiscard]] Destination after_level() const override;

  [[nodiscard]] bool exists(int level) const;
  [[nodiscard]] Room* shown_room() const;
  void add_room(const std::string& label, int level, std::unique_ptr<Room> room);
  void add_relay(const std::string& label, int level);
  void enter_first_screen(int level);
  void reset_game();

  Stage& stage_;
  Speaker& speaker_;
  Progress& progress_;
  Inventory inventory_;
  ExamineView examine_;
  WalkthroughPrompt prompt_;
  World world_;
  // By first screen. A room's screens run up to the next room's first.
  std::map<int, std::unique_ptr<Room>> rooms_;

  // The level or tutorial whose first screen was entered last.
  struct Marker {
    int level = 0;
    int first_screen = 0;
  } marker_;
  bool iplayed_ = false;
};

}  // namespace latchkey
