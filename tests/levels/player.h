#pragma once

#include <compare>
#include <set>
#include <string>
#include <vector>

#include "replay/replay.h"

namespace latchkey {

// A screen, or a close-up over whichever screen. The other number is 0.
struct Spot {
  int screen = 0;
  int closeup = 0;

  auto operator<=>(const Spot&) const = default;
};

// What a player can tell by looking.
struct Sight {
  Spot spot;
  int screen = 0;                     // also under a close-up
  std::vector<std::string> hotspots;  // of the spot
  std::vector<std::string> held;
  std::vector<std::string> on_top;  // of the held items, those that no other covers
  std::string selected;             // the top item of the dimmed slot
};

// Plays a level of the real game, and keeps a replay of it. Throws as soon as the bar is in a state
// that no play should bring about.
class Player {
 public:
  explicit Player(int level);

  void run(const std::string& lines);
  // False if no tap reaches it.
  bool tap(const std::string& name);

  [[nodiscard]] const Sight& sight() const { return sight_; }
  [[nodiscard]] bool has_finished();
  [[nodiscard]] const std::string& script() const { return script_; }
  [[nodiscard]] const std::set<Spot>& visited() const { return visited_; }

 private:
  void look();
  void look_at_bar(const std::vector<Shown>& shown);

  int level_;
  Replay replay_;
  Sight sight_;
  std::string script_;
  std::set<Spot> visited_;
};

[[nodiscard]] const Layout& game_layout();
[[nodiscard]] bool contains(const std::vector<std::string>& names, const std::string& name);
// Whether a button is one of a room's own, "s15_swing", and no item's.
[[nodiscard]] bool is_hotspot(const ObjectLayout& object);

}  // namespace latchkey
