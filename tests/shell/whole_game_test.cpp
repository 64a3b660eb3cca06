#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "rooms/catalogue.h"
#include "shell/level_flow.h"
#include "tests/levels/player.h"
#include "tests/paths.h"

namespace latchkey {
namespace {

constexpr int kLevelOfTheRestart = 10;

std::string playthrough(const std::string& name) {
  std::ifstream file(tests_dir() + "/playthroughs/" + name + ".play");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A level's playthrough as the previous level's exit leads into it: without the line that unlocks
// everything and starts the level.
std::string arriving_at(int level) {
  std::istringstream lines(playthrough((level < 10 ? "level0" : "level") + std::to_string(level)));
  std::string body;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("level ")) body += line + '\n';
  }
  return body;
}

bool in_catalogue(int level) {
  for (const CatalogueEntry& entry : catalogue()) {
    if (entry.level == level) return true;
  }
  return false;
}

// From a fresh install by taps alone: both tutorials, every level in turn, the rate screen, and a
// restart half-way that must find the levels won so far unlocked. Until every room is in the
// catalogue, the run ends at the first level that is missing.
TEST(WholeGame, PlaysFromAFreshInstallToTheEndScreen) {
  auto game = std::make_unique<Replay>(game_layout());
  game->run(playthrough("tutorials"));
  // A tutorial's key and the level that it opens go in one flush, or a crash between two flushes
  // would lose that level's unlock.
  EXPECT_EQ(game->platform().store.flushes, 2);

  int level = 3;
  for (; level <= kLevelCount && in_catalogue(level); ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    game->run("expect screen level_" + std::to_string(level));
    game->run(arriving_at(level));
    if (level == kLevelBeforeRateScreen) game->run("expect screen ratescreen\ntap ratelater_btn");
    if (level == kLevelOfTheRestart) {
      game = std::make_unique<Replay>(game_layout(), game->platform().store.flushed);
      game->run("wait 3000\ntap play_btn\ntap selectlvl_btn" + std::to_string(level + 1));
    }
  }
  ASSERT_GT(level, kLevelOfTheRestart) << "the run never reached the restart";
  if (level > kLevelCount) {
    game->run(
        "expect screen end\ntap menuwin_btn\nexpect screen mm\nexpect not visible resume_btn");
  }
}

}  // namespace
}  // namespace latchkey
