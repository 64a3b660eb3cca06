/*
 * Plays a level by trying moves until sweeps turn up nothing new. It maps the places it has seen
 * and where each move led, and searches that map breadth first for a move not yet tried in the
 * current sweep. explore() repeats sweep(), which picks a run from the walkthrough, a step towards
 * such a move or the closing of a close-up. make() carries out a move and enters the result in the
 * map, which the next search reads.
 */
#include "tests/levels/explorer.h"

#include <algorithm>
#include <deque>

namespace latchkey {
namespace {

// A sweep can make progress that only the next one sees, so each kind has to be fruitless twice.
constexpr int kFruitlessSweeps = 2;

}  // namespace

Explorer::Explorer(Player& player, const Walkthrough& walkthrough, unsigned seed,
                   std::string shunned)
    : player_(player), walkthrough_(walkthrough), random_(seed), shunned_(std::move(shunned)) {}

void Explorer::explore() {
  const auto discoveries = [this] { return places_.size() + bars_.size(); };
  // The count goes 0 and 1 for quick sweeps, 2 and 3 for thorough ones, and ends the search at 4.
  // A discovery puts it back to 0, and with it the quick sweeps.
  for (int fruitless = 0; fruitless < 2 * kFruitlessSweeps && !should_stop();) {
    const std::size_t known = discoveries();
    thorough_ = fruitless >= kFruitlessSweeps;
    sweep();
    fruitless = discoveries() == known ? fruitless + 1 : 0;
  }
}

void Explorer::wander(int moves) {
  moves_left_ = moves;
  explore();
}

bool Explorer::finish_level() {
  stop_at_exit_ = true;
  explore();
  // A copy, since the tap can change what the player sees while it is still using a name from this
  // list.
  const std::vector<std::string> hotspots = player_.sight().hotspots;
  const auto exit = std::ranges::find_if(hotspots, is_exit);
  return exit != hotspots.end() && player_.tap(*exit) && player_.has_finished();
}

void Explorer::sweep() {
  // A new number makes the ways already tried count as untried again, while the map keeps where
  // they led.
  ++sweep_;
  repeated_.clear();
  while (!should_stop()) {
    const Spot spot = player_.sight().spot;
    if (const Run* run = just_entered_ ? untried_run(spot) : nullptr) {
      repeat(*run);
    } else if (const auto move = move_towards_something_untried()) {
      make(*move);
    } else if (spot.closeup != 0 && player_.tap("close1_btn")) {
      just_entered_ = false;
    } else {
      return;
    }
  }
}

bool Explorer::should_stop() const {
  return moves_left_ <= 0 ||
         (stop_at_exit_ && std::ranges::any_of(player_.sight().hotspots, is_exit));
}

// The first move of the shortest way there.
std::optional<Move> Explorer::move_towards_something_untried() {
  std::deque<std::pair<const Place*, std::optional<Move>>> queue{{&here(), std::nullopt}};
  std::set<const Place*> queued{&here()};
  for (; !queue.empty(); queue.pop_front()) {
    // These references stay valid through the emplace_back() below, because a deque does not move
    // its elements when it grows at an end.
    const auto& [place, first_move] = queue.front();
    for (const Move& move : moves_at(*place)) {
      const auto [next, tried_in_sweep] = way(*place, move);
      // A run is begun only on arrival at its spot, so a way into a spot with an untried run is
      // worth taking even if it was already tried in this sweep.
      const bool enters_run = next && next->spot != place->spot && untried_run(next->spot);
      if (tried_in_sweep != sweep_ || enters_run) return first_move.value_or(move);
      if (next && queued.insert(next).second) queue.emplace_back(next, first_move.value_or(move));
    }
  }
  return std::nullopt;
}

std::vector<Move> Explorer::moves_at(const Place& place) {
  // Items go along with the player, so those on top now are assumed for places further off too.
  const std::vector<std::string>& items = player_.sight().on_top;
  std::vector<Move> moves;
  for (const std::string& hotspot : place.hotspots) {
    // Exits are left to finish_level(), so that exploring does not end the level.
    if (hotspot == shunned_ || is_exit(hotspot)) continue;
    moves.push_back({hotspot, ""});
    for (const std::string& item : items) {
      // With 5 hotspots and 4 items, a thorough sweep has 5 bare taps and 20 pairs to try here. A
      // quick one keeps only the pairs that the walkthrough uses.
      if (thorough_ || walkthrough_.moves.contains({hotspot, item}))
        moves.push_back({hotspot, item});
    }
  }
  if (place.spot.closeup == 0) {
    for (const std::string& item : items) moves.push_back({"", item});
  }
  std::ranges::shuffle(moves, random_);
  return moves;
}

const Explorer::Run* Explorer::untried_run(Spot spot) const {
  for (auto [run, end] = walkthrough_.runs.equal_range(spot); run != end; ++run) {
    if (!repeated_.contains(&run->second)) return &run->second;
  }
  return nullptr;
}

// Examining an item is the same move on every screen.
Explorer::Way& Explorer::way(const Place& from, const Move& move) {
  // A null place is the shared key for those moves, so one try counts everywhere. Looking up an
  // unknown move adds an entry for it.
  return map_[{move.hotspot.empty() ? nullptr : &from, move}];
}

const Explorer::Place& Explorer::here() {
  const Sight& sight = player_.sight();
  bars_.insert(sight.held);
  // The same spot with other hotspots is a new place, and so a discovery. The map and the search
  // keep pointers to places, so places_ must not move its elements.
  return *places_.insert({sight.spot, sight.hotspots}).first;
}

// What the run needs may be gone or still to come: it does as much as it can.
void Explorer::repeat(const Run& run) {
  repeated_.insert(&run);
  just_entered_ = false;
  for (const Move& move : run) {
    // make() sets just_entered_ when a move arrives at another spot, which ends this run there and
    // lets sweep() look for one that belongs to the new spot.
    if (just_entered_ || move.hotspot == shunned_ || should_stop()) return;
    const Sight& sight = player_.sight();
    if (!contains(sight.hotspots, move.hotspot)) continue;
    make({move.hotspot, contains(sight.on_top, move.item) ? move.item : ""});
  }
}

void Explorer::make(const Move& move) {
  // A move that fails is counted too, so wander() cannot go on for ever on moves that do nothing.
  --moves_left_;
  const Place& from = here();
  const bool made = perform(move);
  const Place& to = here();
  // Such a move ends on whichever screen happens to be shown, so it is no way to anywhere.
  const bool stays_on_screen =
      to.spot.closeup == 0 && (from.spot.closeup != 0 || move.hotspot.empty());
  way(from, move) = {.leads_to = made && !stays_on_screen ? &to : nullptr,
                     .tried_in_sweep = sweep_};
  just_entered_ = to.spot != from.spot && !stays_on_screen;
}

bool Explorer::perform(const Move& move) {
  if (move.hotspot.empty()) return hold("") && player_.tap(move.item);

  const Spot spot = player_.sight().spot;
  if (spot.closeup == 0) {
    if (!hold(move.item)) return false;
    // Selecting an item can open a close-up, which has to be closed before the hotspot is tapped.
    if (player_.sight().spot.closeup != 0) player_.tap("close1_btn");
  } else if (!move.item.empty() && !hold(move.item)) {
    return false;
  }
  // Holding the item may have led elsewhere, where a hotspot of the same name would not be the one
  // meant.
  return player_.sight().spot == spot && player_.tap(move.hotspot);
}

// "" is no item. It takes a second tap when the selected item lies under another in its slot.
bool Explorer::hold(const std::string& item) {
  for (int taps = 0; taps < 2 && player_.sight().selected != item; ++taps) {
    // To hold nothing, it taps the selected item itself to let go of it.
    const std::string button = item.empty() ? player_.sight().selected : item;
    player_.tap(button);
  }
  return player_.sight().selected == item;
}

}  // namespace latchkey
