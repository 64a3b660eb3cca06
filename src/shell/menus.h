#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/services.h"
#include "runtime/stage.h"
#include "shell/level_flow.h"
#include "shell/progress.h"
#include "shell/speaker.h"

namespace latchkey {

// The screens outside the levels. They keep no state of their own.
class Menus {
 public:
  Menus(Stage& stage, Browser& browser, Speaker& speaker, const Progress& progress,
        LevelFlow& levels);

 private:
  using Action = std::function<void()>;

  void enter_main_menu();
  void enter_options();
  void enter_how_to_play();
  void enter_more_games();
  void enter_level_select();
  void enter_walkthrough_list();
  void enter_rate_screen();
  void enter_end_screen();

  void on_screen(std::string_view label, void (Menus::*enter)());
  void button(std::string_view name, Action action, Reach reach = {});
  // A button that shows the screen of that label.
  void link(std::string_view name, std::string_view label);
  void uncover(int level);
  [[nodiscard]] Action open_page(std::string_view address);

  Clip& screens_;
  Browser& browser_;
  Speaker& speaker_;
  const Progress& progress_;
  LevelFlow& levels_;
};

}  // namespace latchkey
