/*
 * Plays a level's recorded script line by line and compares the sight before and after each line.
 * From the differences it gathers the moves, the runs at each spot, the milestones and the scripts
 * that lead to a used item. The exit is never tapped, so the player stays in the level.
 */
#include "tests/levels/walkthrough.h"

#include <fstream>
#include <stdexcept>

#include "replay/words.h"
#include "tests/paths.h"

namespace latchkey {
namespace {

// The lines that act in the level, up to its exit.
std::vector<std::string> lines_of(int level) {
  const std::string path = tests_dir() + "/playthroughs/" + level_name(level) + ".play";
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    Words words(line);
    if (words.skip("wait")) lines.push_back(line);
    if (!words.skip("tap")) continue;
    if (is_exit(words.word())) return lines;
    lines.push_back(line);
  }
  throw std::runtime_error(path + " is missing or does not tap the exit");
}

}  // namespace

Walkthrough::Walkthrough(int level) {
  Player player(level);
  // A look at a close-up does not end the stay on the screen beneath, so each has its own run.
  std::vector<Move> screen_run, closeup_run;
  for (const std::string& line : lines_of(level)) {
    // Copied, because run() replaces the sight that the player holds.
    const Sight before = player.sight();
    player.run(line);
    const Sight& after = player.sight();
    std::vector<Move>& run = before.spot.closeup == 0 ? screen_run : closeup_run;

    Words words(line);
    const std::string tapped = words.skip("tap") ? words.word() : "";
    if (contains(before.hotspots, tapped)) {
      moves.insert({{tapped, ""}, {tapped, before.selected}});
      // A run names the item only if the tap used it up. An item still held afterwards is recorded
      // as none.
      run.push_back({tapped, contains(after.held, before.selected) ? "" : before.selected});
      add_milestone(tapped, after.held != before.held);
    }
    // On opening a close-up this run is still empty, so end_run stores nothing.
    if (after.spot.closeup != before.spot.closeup) end_run(before.spot, closeup_run);
    if (after.screen != before.screen) end_run({.screen = before.screen}, screen_run);
    if (after.held.size() < before.held.size()) ways_to_uses.push_back(player.script());
  }
  visited = player.visited();
}

void Walkthrough::add_milestone(const std::string& hotspot, bool changed_the_bar) {
  if (contains(milestones, hotspot)) return;
  // Those that change the bar go in front, the latest first: a and b that do and then c that does
  // not give b, a, c. A hotspot keeps the place of its first tap.
  milestones.insert(changed_the_bar ? milestones.begin() : milestones.end(), hotspot);
}

void Walkthrough::end_run(Spot spot, std::vector<Move>& run) {
  // A single move has no order to repeat, so it is dropped.
  if (run.size() > 1) runs.emplace(spot, run);
  run.clear();
}

std::string level_name(int level) {
  return (level < 10 ? "level0" : "level") + std::to_string(level);
}

bool is_exit(const std::string& hotspot) { return hotspot.ends_with("_endlevel"); }

}  // namespace latchkey
