// What holds for every room in the catalogue. For one level: --gtest_filter='*level01*'.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>

#include "rooms/catalogue.h"
#include "tests/levels/explorer.h"
#include "tests/levels/room_assets.h"
#include "tests/paths.h"

namespace latchkey {

// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads must stand in latchkey
// itself and not in the unnamed namespace below.
void PrintTo(const CatalogueEntry& room, std::ostream* out) { *out << room.folder(); }

// One of the two numbers is 0, so their sum is the one that is set: {12, 0} prints "screen 12" and
// {0, 7} prints "close-up 7".
void PrintTo(const Spot& spot, std::ostream* out) {
  *out << (spot.closeup != 0 ? "close-up " : "screen ") << spot.screen + spot.closeup;
}

namespace {

using testing::IsEmpty;

// Under the sanitizers a tap takes many times as long, and a few games meet all the code.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr unsigned kSeeds = kSanitized ? 2 : 64;
constexpr int kRandomActions = 150;

template <typename T>
T any_of(const std::vector<T>& choices, std::mt19937& random) {
  // The choices must not be empty, for the modulo by a size of 0 comes before at() could throw.
  return choices.at(random() % choices.size());
}

bool is_back_arrow(const std::string& hotspot) { return hotspot.find("_back") != hotspot.npos; }

// One roll picks the action, and a branch whose condition fails hands its share to the next ones.
// In a close-up with an empty bar, rolls of 10 to 29 fall through to closing it, which then takes
// 30 rolls in a hundred instead of 10.
void act_at_random(Player& player, std::mt19937& random) {
  const Sight sight = player.sight();
  const unsigned percent = random() % 100;
  if (percent < 5) {
    player.run("tap menu_btn\ntap resume_btn");
  } else if (percent < 7) {
    player.run("tap showwt_btn\ntap watchlater_btn");
  } else if (percent < 10) {
    player.run("wait 200");
  } else if (percent < 30 && !sight.on_top.empty()) {
    player.tap(any_of(sight.on_top, random));
  } else if (sight.hotspots.empty() || (percent < 40 && sight.spot.closeup != 0)) {
    // This also covers a spot without hotspots, where any_of below would have nothing to choose
    // from.
    player.run("tap close1_btn");
  } else if (const std::string hotspot = any_of(sight.hotspots, random); !is_exit(hotspot)) {
    // Drawing the exit uses up the action without a tap, so random play cannot finish the level.
    player.tap(hotspot);
  }
}

std::string saved(const std::string& script, const std::string& name) {
  const auto path = std::filesystem::temp_directory_path() / (name + ".play");
  // The temporary stream closes at the end of this statement, so the script is on disk before its
  // path is returned. A later failure in the same level overwrites it.
  std::ofstream(path) << script;
  return path;
}

class Level : public testing::TestWithParam<CatalogueEntry> {
 protected:
  [[nodiscard]] int level() const { return GetParam().level; }

  // A failure comes with the replay that leads to it. That can be long, so it goes to a file.
  void play(const std::function<void(Player&)>& game) {
    // It is declared outside the try because the handler still needs its script.
    Player player(level());
    try {
      game(player);
    } catch (const std::exception& error) {
      // FAIL() returns from play alone, and the test itself runs on. That is why the loops over
      // seeds and rounds check HasFailure().
      FAIL() << error.what()
             << "\nreplay: " << saved(player.script(), "latchkey-" + level_name(level()));
    }
  }
};

// Each hotspot strikes its handler off the room's list, and whatever is left has no button.
// Hotspots may share a handler, since erasing one that is already gone does nothing.
TEST_P(Level, HasAHandlerForEveryButtonAndAButtonForEveryHandler) {
  Replay replay(game_layout());
  const RoomAssets assets(GetParam());
  const Room& room = replay.game().room_of(level());

  std::vector<std::string> unplaced = room.handler_names();
  for (const std::string& hotspot : assets.hotspots) {
    const std::string handler = room.handler_of(hotspot);
    EXPECT_NE(handler, "") << hotspot << " has no handler";
    std::erase(unplaced, handler);
  }
  EXPECT_THAT(unplaced, IsEmpty());
  for (const std::string& item : assets.items) {
    EXPECT_TRUE(replay.stage().root().get(item).has_handler()) << item << " is not declared";
  }
}

TEST_P(Level, CanBeFinishedAfterRandomPlay) {
  const Walkthrough walkthrough(level());
  for (unsigned seed = 0; seed < kSeeds && !HasFailure(); ++seed) {
    std::mt19937 random(seed);
    play([&](Player& player) {
      // Random taps alone would seldom get far into a room, so they get a head start.
      const auto head_start = static_cast<int>(random() % (4 * walkthrough.moves.size()));
      // With 50 moves in the walkthrough, the head start is 0 to 199 moves.
      Explorer(player, walkthrough, seed, any_of(walkthrough.milestones, random))
          .wander(head_start);
      for (int action = 0; action < kRandomActions; ++action) act_at_random(player, random);

      // A new explorer starts with an empty map and shuns no milestone, so it has to finish from
      // whatever state the random actions left.
      if (!Explorer(player, walkthrough, seed).finish_level())
        throw std::runtime_error("a dead end");
    });
  }
}

TEST_P(Level, ShowsEveryViewAndCloseUpOfItsLayout) {
  if (kSanitized) GTEST_SKIP();
  const Walkthrough walkthrough(level());
  std::set<Spot> unseen = RoomAssets(GetParam()).spots;
  for (const Spot& spot : walkthrough.visited) unseen.erase(spot);

  // Some views show only while one thing is done and another is not.
  std::vector<std::string> shunned = walkthrough.milestones;
  // Round 0 runs with the explorer's default, and each later round shuns one milestone in a new
  // game.
  shunned.insert(shunned.begin(), "");
  for (unsigned round = 0; round < shunned.size() && !unseen.empty() && !HasFailure(); ++round) {
    play([&](Player& player) {
      Explorer(player, walkthrough, round, shunned[round]).explore();
      for (const Spot& spot : player.visited()) unseen.erase(spot);
    });
  }
  EXPECT_THAT(unseen, IsEmpty());
}

TEST_P(Level, LosesNoItemByTheMenuButtonThatTheWayBackReturns) {
  const Walkthrough walkthrough(level());
  for (const std::string& way_there : walkthrough.ways_to_uses) {
    play([&](Player& player) {
      player.run(way_there);
      // This must be a copy: the tap below replaces the player's own sight, while `back` still
      // points into this one and the message names the screen that was left.
      const Sight sight = player.sight();
      const auto back = std::ranges::find_if(sight.hotspots, is_back_arrow);
      if (back == sight.hotspots.end() || !player.tap(*back)) return;

      Player by_menu(level());
      // The script ends every run with a line break, so more lines can be appended directly.
      by_menu.run(way_there + "tap menu_btn\ntap resume_btn");
      EXPECT_EQ(by_menu.sight().held, player.sight().held) << "on leaving screen " << sight.screen;
    });
  }
}

TEST_P(Level, UsesExactlyThePicturesInItsFolder) {
  const std::string folder = GetParam().folder() + "/";
  std::set<std::string> named = pictures_in(game_layout().root());
  std::erase_if(named,
                [&folder](const std::string& picture) { return !picture.starts_with(folder); });
  for (const auto& file : std::filesystem::directory_iterator(assets_dir() + "/" + folder)) {
    const std::string name = folder + file.path().filename().string();
    // The level select's picture is baked from the thumbnail.
    if (name.ends_with("/layout.json") || name.ends_with("/thumb.webp")) continue;
    // erase returns 0 for a file that no object names. What is left in the set afterwards is named
    // but has no file.
    EXPECT_EQ(named.erase(name), 1U) << name << " is unused";
  }
  EXPECT_THAT(named, IsEmpty()) << "these are missing";
}

// The level's name becomes the end of the test's name, as in
// Every/Level.CanBeFinishedAfterRandomPlay/level01, which is what the filter above matches.
INSTANTIATE_TEST_SUITE_P(Every, Level, testing::ValuesIn(catalogue().begin(), catalogue().end()),
                         [](const auto& test) { return level_name(test.param.level); });

// The room test drops names outside its own folder, so pictures of the shell are checked here.
TEST(Layouts, NameOnlyPicturesThatExist) {
  for (const std::string& picture : pictures_in(game_layout().root())) {
    EXPECT_TRUE(std::filesystem::exists(assets_dir() + "/" + picture)) << picture;
  }
}

}  // namespace
}  // namespace latchkey
