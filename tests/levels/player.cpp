/*
 * Drives a replay of the game and describes what the stage shows after each step. run() is the one
 * way in: it records the lines, plays them and has look() rebuild the whole Sight, so sight() is
 * as fresh as the last run. tap() first asks whether the tap would land, and then goes through
 * run() too.
 */
#include "tests/levels/player.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include "replay/observe.h"
#include "rooms/catalogue.h"
#include "tests/paths.h"

namespace latchkey {
namespace {

// Only the parents' names are tested, so examine_mc does not count as being inside itself.
bool is_in_closeup(const Object& object) {
  const Clip* around = object.parent();
  return around && (around->name() == "examine_mc" || is_in_closeup(*around));
}

}  // namespace

const Layout& game_layout() {
  // Loaded on the first call and then shared by every caller.
  static const Layout layout = load_game_layout(assets_dir());
  return layout;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

bool is_hotspot(const ObjectLayout& object) {
  const std::string& name = object.name;
  // For the one-letter name "s", name[1] is the string's terminating zero and so no digit.
  return object.kind == Kind::kButton && object.slot == 0 && name.starts_with('s') &&
         std::isdigit(name[1]) != 0;
}

Player::Player(int level) : level_(level), replay_(game_layout()) {
  run("level " + std::to_string(level));
}

void Player::run(const std::string& lines) {
  // Recorded before it is played, so that the script of a failed game includes the lines that
  // failed.
  script_ += lines + '\n';
  replay_.run(lines);
  look();
}

bool Player::tap(const std::string& name) {
  if (!find_tap(replay_.stage(), name)) return false;
  run("tap " + name);
  return true;
}

bool Player::has_finished() {
  // The last level has no next one to unlock, so the end screen tells instead. Finishing level 3
  // shows as a flushed "level4".
  if (level_ == kLevelCount) return sight_.spot.screen == game_layout().screen("end");
  return replay_.platform().store.flushed.contains("level" + std::to_string(level_ + 1));
}

void Player::look() {
  const Stage& stage = replay_.stage();
  const std::vector<Shown> shown = stage.shown();
  const int examined = closeup(stage);
  sight_ = {};
  sight_.screen = stage.root().view();
  // The screen is left at 0 under a close-up, which makes the same close-up over two screens one
  // spot.
  sight_.spot = {.screen = examined == 0 ? sight_.screen : 0, .closeup = examined};
  visited_.insert(sight_.spot);

  for (const Shown& entry : shown) {
    const Object& object = *entry.object;
    if (is_hotspot(object.layout()) && is_in_closeup(object) == (examined != 0)) {
      sight_.hotspots.push_back(object.name());
    }
  }
  look_at_bar(shown);
}

void Player::look_at_bar(const std::vector<Shown>& shown) {
  std::map<int, std::string> top_of_slot;
  std::vector<int> dimmed;
  for (const Shown& entry : shown) {
    const Object& object = *entry.object;
    if (const int slot = object.layout().slot) {
      sight_.held.push_back(object.name());
      // A later entry replaces an earlier one, so each slot keeps the item shown last.
      top_of_slot[slot] = object.name();
    } else if (object.name().starts_with("invplace_btn") && object.alpha() != 1) {
      // The slot is the name's last character, so "invplace_btn3" gives 3, and only single digits
      // work.
      dimmed.push_back(object.name().back() - '0');
    }
  }
  for (const auto& [slot, item] : top_of_slot) sight_.on_top.push_back(item);

  if (dimmed.empty()) return;
  if (dimmed.size() > 1) throw std::runtime_error("more than one slot is selected");
  if (!top_of_slot.contains(dimmed[0])) throw std::runtime_error("an empty slot is selected");
  sight_.selected = top_of_slot[dimmed[0]];
}

}  // namespace latchkey
