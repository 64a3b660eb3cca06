/*
 * Opens and closes the prompt for a level's walkthrough video. offer() closes it and ties the
 * watch button to the given level, so it has to be called again when the level changes. set_open()
 * switches the panel and its two buttons together.
 */
#include "shell/walkthrough_prompt.h"

#include "shell/links.h"

namespace latchkey {

void WalkthroughPrompt::offer(int level) {
  set_open(false);
  screens_.get("showwt_btn").on_click([this](Object&) {
    speaker_.play(sndBtn);
    set_open(true);
  });
  screens_.get("watchnow_btn").on_press([this, level](Object&) {
    browser_.open(watch_page(level));
    set_open(false);
  });
  screens_.get("watchlater_btn").on_press([this](Object&) { set_open(false); });
}

void WalkthroughPrompt::set_open(bool open) {
  screens_.get("wachstage_mc").set_visible(open);
  for (const char* name : {"watchnow_btn", "watchlater_btn"}) {
    Object& button = screens_.get(name);
    button.set_visible(open);
    button.set_mouse_enabled(open);
  }
}

}  // namespace latchkey
