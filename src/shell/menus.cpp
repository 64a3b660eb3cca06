/*
 * Wires up the screens outside the levels. The constructor ties each screen's label to an enter
 * method, which sets up the buttons whenever that screen comes on view, so that what depends on
 * progress is worked out afresh. button() plays the click sound and then runs its action, and
 * link() uses it for buttons that lead to another screen.
 */
#include "shell/menus.h"

#include <utility>

#include "rooms/catalogue.h"
#include "rooms/common/names.h"
#include "shell/links.h"

namespace latchkey {

Menus::Menus(Stage& stage, Browser& browser, Speaker& speaker, const Progress& progress,
             LevelFlow& levels)
    : screens_(stage.root()),
      browser_(browser),
      speaker_(speaker),
      progress_(progress),
      levels_(levels) {
  on_screen("mm", &Menus::enter_main_menu);
  on_screen("options", &Menus::enter_options);
  on_screen("htp", &Menus::enter_how_to_play);
  on_screen("more", &Menus::enter_more_games);
  on_screen("lvls", &Menus::enter_level_select);
  on_screen("wts", &Menus::enter_walkthrough_list);
  on_screen("ratescreen", &Menus::enter_rate_screen);
  on_screen("end", &Menus::enter_end_screen);
}

void Menus::enter_main_menu() {
  // The answer changes during a run: starting a level makes it true, and finishing the last level
  // makes it false again.
  screens_.get("resume_btn").set_visible(levels_.can_resume());
  button("resume_btn", [this] { levels_.resume(); });
  link("play_btn", "lvls");
  link("wth_btn2", "wts");
  link("options_btn", "options");
}

void Menus::enter_options() {
  link("backmm_btn", "mm");
  link("howtoplay_btn", "htp");
  button("ratenow_btn", open_page(rate_link));
  link("walkthroughs_btn", "wts");
  link("othergames_btn", "more");
}

void Menus::enter_how_to_play() { link("backmm2_btn", "options"); }

void Menus::enter_more_games() {
  link("backmm2_btn", "options");
  button("moregames1_btn", open_page(moregames1_link));
  button("moregames2_btn", open_page(moregames2_link));
}

void Menus::enter_level_select() {
  link("backmm_btn", "mm");
  // A locked level's button lies under its overlay, out of reach. Of those in reach, the last
  // unlocked, which the player most likely plays next, stands topmost and so comes first.
  for (int level = 1; level <= kLevelCount; ++level) {
    // Being unlocked is not enough, as can_start() also asks for the level's label in the layout.
    // A level without one keeps its overlay.
    const bool open = levels_.can_start(level);
    if (open) uncover(level);
    button(
        numbered("selectlvl_btn#", level), [this, level] { levels_.start(level); },
        open ? Reach{levels_.start_screen(level)} : Reach{});
  }
}

void Menus::enter_walkthrough_list() {
  link("backwt_btn", "mm");
  for (int level = 1; level <= kLevelCount; ++level) {
    // Goes by the unlock alone, unlike the level select, so a level that cannot be started yet
    // still offers its video.
    if (progress_.is_unlocked(level)) uncover(level);
    screens_.get(numbered("selectwth_btn#", level)).on_press([this, level](Object&) {
      browser_.open(watch_page(level));
    });
  }
}

void Menus::enter_rate_screen() {
  // Uses show_level() and not start(), because complete_level() has already reset the game and
  // unlocked level 6 by the time it leads here. The second button's handler takes its own copy of
  // play_on, which ends with this method.
  const auto play_on = [this] { levels_.show_level(kLevelBeforeRateScreen + 1); };
  button("ratelater_btn", play_on);
  button("rate_btn", [this, play_on] {
    browser_.open(rate_link);
    play_on();
  });
}

void Menus::enter_end_screen() {
  link("menuwin_btn", "mm");
  button("ratenow_btn", open_page(rate_link));
  link("othergames_btn", "more");
}

void Menus::on_screen(std::string_view label, void (Menus::*enter)()) {
  // The handler keeps a pointer to this object, so the menus have to live as long as the stage can
  // still show these screens.
  screens_.on_view(screens_.stage().layout().screen(label),
                   [this, enter](Clip&) { (this->*enter)(); });
}

void Menus::button(std::string_view name, Action action, Reach reach) {
  screens_.get(name).on_click(
      [this, action = std::move(action)](Object&) {
        speaker_.play(sndBtn);
        action();
      },
      std::move(reach));
}

void Menus::link(std::string_view name, std::string_view label) {
  // The handler holds a view of the label, not a copy of its text, so the text has to outlive it.
  // The callers pass string literals, which do.
  button(name, [this, label] { screens_.show(label); },
         {{"", screens_.stage().layout().screen(label)}});
}

// A lock overlay lies over a level's entry and swallows its taps. Level 1 has none.
void Menus::uncover(int level) {
  if (level > 1) screens_.get(numbered("xlevel_btn#", level)).set_visible(false);
}

// Keeps only a view as well: pass the constants of links.h, not a temporary string such as the one
// watch_page() returns.
Menus::Action Menus::open_page(std::string_view address) {
  return [this, address] { browser_.open(address); };
}

}  // namespace latchkey
