/*
 * Replays every .play file in the playthroughs folder as a test of its own. There is no assertion
 * here, so a test fails by an exception that leaves the replay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/levels/player.h"
#include "tests/paths.h"

namespace latchkey {
namespace {

std::string folder() { return tests_dir() + "/playthroughs/"; }

std::vector<std::string> playthroughs() {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(folder())) {
    if (file.path().extension() == ".play") names.push_back(file.path().stem());
  }
  // Directory order is unspecified, and sorting keeps the tests in the same order everywhere.
  std::ranges::sort(names);
  return names;
}

class Playthrough : public testing::TestWithParam<std::string> {};

TEST_P(Playthrough, Plays) {
  const std::string path = folder() + GetParam() + ".play";
  std::ifstream script(path);
  std::ostringstream printed;
  Replay(game_layout()).run(script, path, printed);
}

INSTANTIATE_TEST_SUITE_P(Every, Playthrough, testing::ValuesIn(playthroughs()),
                         [](const auto& test) {
                           std::string name = test.param;
                           // GoogleTest allows only letters, digits and underscores in a
                           // parameter's name, so "level-a" becomes "level_a".
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace latchkey
