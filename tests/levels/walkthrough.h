#pragma once

#include <compare>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/levels/player.h"

namespace latchkey {

// A tap on a hotspot, with an item selected or with none. Without a hotspot it examines the item.
struct Move {
  std::string hotspot;
  std::string item;

  auto operator<=>(const Move&) const = default;
};

// What can be learnt from watching a level's playthrough.
struct Walkthrough {
  explicit Walkthrough(int level);

  std::set<Move> moves;
  // The moves made on each stay at a spot, from entering it to leaving. Puzzles are among them.
  std::multimap<Spot, std::vector<Move>> runs;
  // Its hotspots, beginning with those that changed what was held.
  std::vector<std::string> milestones;
  std::set<Spot> visited;
  // Its lines up to each tap that took an item out of the bar.
  std::vector<std::string> ways_to_uses;

 private:
  void add_milestone(const std::string& hotspot, bool changed_the_bar);
  void end_run(Spot spot, std::vector<Move>& run);
};

// "level01"
[[nodiscard]] std::string level_name(int level);
[[nodiscard]] bool is_exit(const std::string& hotspot);

}  // namespace latchkey
