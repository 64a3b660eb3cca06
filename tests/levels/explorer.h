// Plays any level by taps alone, knowing nothing of it but its playthrough.
//
// It works in sweeps. A sweep tries every move once at every place it can get to, finding its way
// by a map of where each move led last time. Puzzles it gets through by repeating, on entering a
// spot, the moves that the playthrough made there. A room's flags only ever go forward, so no move
// needs undoing, and sweep after sweep opens whatever can be opened.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/levels/player.h"
#include "tests/levels/walkthrough.h"

namespace latchkey {

class Explorer {
 public:
  // It never taps the hotspot `shunned`, and so does things in another order than usual.
  Explorer(Player& player, const Walkthrough& walkthrough, unsigned seed, std::string shunned = "");

  // Both stop short of the exit. This one goes on until nothing new turns up...
  void explore();
  // ...and this one for so many moves at most.
  void wander(int moves);
  // False at a dead end.
  [[nodiscard]] bool finish_level();

 private:
  // The views of a clip make several places of one spot; their hotspots tell them apart.
  struct Place {
    Spot spot;
    std::vector<std::string> hotspots;

    auto operator<=>(const Place&) const = default;
  };
  struct Way {
    const Place* leads_to = nullptr;
    int tried_in_sweep = 0;
  };
  using Run = std::vector<Move>;

  void sweep();
  [[nodiscard]] bool should_stop() const;
  [[nodiscard]] std::optional<Move> move_towards_something_untried();
  [[nodiscard]] std::vector<Move> moves_at(const Place& place);
  [[nodiscard]] const Run* untried_run(Spot spot) const;
  [[nodiscard]] Way& way(const Place& from, const Move& move);
  [[nodiscard]] const Place& here();

  void repeat(const Run& run);
  void make(const Move& move);
  bool perform(const Move& move);
  bool hold(const std::string& item);

  Player& player_;
  const Walkthrough& walkthrough_;
  std::mt19937 random_;
  std::string shunned_;

  std::set<Place> places_;
  std::set<std::vector<std::string>> bars_;
  std::map<std::pair<const Place*, Move>, Way> map_;

  int sweep_ = 0;
  // Most sweeps keep to the playthrough's moves; a thorough one tries every item on every hotspot.
  bool thorough_ = false;
  std::set<const Run*> repeated_;
  bool just_entered_ = false;
  int moves_left_ = 200'000;
  bool stop_at_exit_ = false;
};

}  // namespace latchkey
