/*
 * Steers play between rooms, tutorials and menus. Rooms are filed under their first screen, and
 * each view change is passed to the room that the screen belongs to. Entering a first screen sets
 * the marker, which resume(), complete_level() and after_level() then go by. start(),
 * complete_level() and the relays reset the shared state before they show the next screen.
 */
#include "shell/level_flow.h"

#include <iterator>
#include <utility>

#include "rooms/catalogue.h"
#include "shell/tutorials.h"

namespace latchkey {
namespace {

std::string level_label(int level) { return "level_" + std::to_string(level); }
std::string tutorial_label(int level) { return "tut_" + std::to_string(level); }

}  // namespace

LevelFlow::LevelFlow(Stage& stage, Timers& timers, Browser& browser, Speaker& speaker,
                     Progress& progress)
    : stage_(stage),
      speaker_(speaker),
      progress_(progress),
      inventory_(stage.root()),
      examine_(stage),
      prompt_(stage.root(), browser, speaker),
      world_{stage, timers, inventory_, examine_, *this} {}

void LevelFlow::make_rooms() {
  for (const CatalogueEntry& entry : catalogue()) {
    add_room(level_label(entry.level), entry.level, entry.make(world_));
  }
  add_room(tutorial_label(1), 1, make_tutorial1(world_, progress_));
  add_room(tutorial_label(2), 2, make_tutorial2(world_, progress_));
  // The second tutorial leaves through these two: its noskip_btn shows level_2b and its last tap
  // level_3b.
  add_relay("level_2b", 2);
  add_relay("level_3b", 3);

  stage_.on_any_view([this](Clip& clip) {
    if (Room* room = shown_room()) room->enter(clip);
  });
}

// Until every room is in the catalogue, a missing one stays covered and the way to it ends at the
// main menu.
bool LevelFlow::exists(int level) const { return stage_.layout().has_label(level_label(level)); }

bool LevelFlow::can_start(int level) const { return exists(level) && progress_.is_unlocked(level); }

void LevelFlow::show_level(int level) {
  stage_.root().show(exists(level) ? level_label(level) : "mm");
}

void LevelFlow::start(int level) {
  reset_game();
  stage_.root().show(start_screen(level).view);
}

Destination LevelFlow::start_screen(int level) const {
  // A due tutorial goes before the level itself: without the key tut1, level 1 starts at tut_1,
  // and with it at level_1.
  const std::string label = progress_.is_tutorial_due(level) ? tutorial_label(level)
                            : exists(level)                  ? level_label(level)
                                                             : "mm";
  return {"", stage_.layout().screen(label)};
}

// Returns to the first screen of the level entered last, not to the screen that was left. A
// first_screen of 0 means that none has been entered yet.
void LevelFlow::resume() {
  if (marker_.first_screen != 0) stage_.root().show(marker_.first_screen);
}

const Room& LevelFlow::room_of(int level) const {
  return *rooms_.at(stage_.layout().screen(level_label(level)));
}

void LevelFlow::complete_level() {
  // Has to come first: it sets iplayed_, which the last level then clears so that the main menu
  // offers nothing to resume. It leaves marker_ alone, so the lines below still see the finished
  // level.
  reset_game();
  if (marker_.level == kLevelCount) {
    iplayed_ = false;
  } else {
    progress_.unlock(marker_.level + 1);
  }
  stage_.root().show(after_level().view);
}

// Level 4 leads to level_5, or to the main menu if the layout has no such label. Level 5 leads to
// the rate screen.
Destination LevelFlow::after_level() const {
  const int next = marker_.level + 1;
  const std::string label = marker_.level == kLevelCount              ? "end"
                            : marker_.level == kLevelBeforeRateScreen ? "ratescreen"
                            : exists(next)                            ? level_label(next)
                                                                      : "mm";
  return {"", stage_.layout().screen(label)};
}

// Finds the last room whose first screen is not beyond the current view. With rooms at 10 and 20,
// view 14 gives the room at 10, view 25 the room at 20, and view 5 null.
Room* LevelFlow::shown_room() const {
  const auto next = rooms_.upper_bound(stage_.root().view());
  return next == rooms_.begin() ? nullptr : std::prev(next)->second.get();
}

void LevelFlow::add_room(const std::string& label, int level, std::unique_ptr<Room> room) {
  const int first_screen = stage_.layout().screen(label);
  rooms_[first_screen] = std::move(room);
  stage_.root().on_view(first_screen, [this, level](Clip&) { enter_first_screen(level); });
}

// A screen that is never seen: it carries a tutorial over into a fresh level.
void LevelFlow::add_relay(const std::string& label, int level) {
  stage_.root().on_view(stage_.layout().screen(label), [this, level](Clip&) {
    reset_game();
    show_level(level);
  });
}

void LevelFlow::enter_first_screen(int level) {
  // A tutorial is marked with the number of the level it teaches but with its own screen, so
  // resume() goes back to the tutorial.
  marker_ = {.level = level, .first_screen = stage_.root().view()};
  prompt_.offer(level);
  stage_.root()
      .get("menu_btn")
      .on_click(
          [this](Object&) {
            speaker_.play(sndBtn);
            // Must run before the menu is shown, since shown_room() goes by the current view.
            shown_room()->leave_for_menu();
            stage_.root().show("mm");
          },
          {{.clip = "", .view = stage_.layout().screen("mm"), .onward = 0, .aside = true}});
}

void LevelFlow::reset_game() {
  speaker_.play(sndLap1);
  speaker_.start_music_once();
  iplayed_ = true;
  examine_.close();
  inventory_.clear();
  for (const auto& [first_screen, room] : rooms_) room->reset();
}

}  // namespace latchkey
