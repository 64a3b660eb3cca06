/*
 * Plays the whole game from short scripts of taps, waits and expectations, on a headless platform
 * that records sounds, music and opened pages instead of producing them. A script's steps run in
 * order, and the game keeps its state between calls of run(), so later steps rely on the screen
 * that earlier ones reached. The cases cover the splash, menus, stored progress, resuming, sound
 * and banner, and the last one compares layout files without playing.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "tests/levels/player.h"
#include "tests/paths.h"

namespace latchkey {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Game : public testing::Test {
 protected:
  // The game must be declared first, as the two references below point into its platform.
  Replay game{game_layout()};
  RecordedAudio& audio = game.platform().recorded_audio;
  std::vector<std::string>& pages = game.platform().recorded_browser.pages;
};

TEST_F(Game, StartsSilentlyAndLeavesTheSplashOnce) {
  // The splash lasts 3000 ms: it is still there after 2999 and gone one later.
  game.run("wait 2999\nexpect screen 1\nwait 1\nexpect screen mm\nexpect not visible resume_btn");
  EXPECT_THAT(audio.sounds, IsEmpty());
  EXPECT_TRUE(audio.ambient);
  EXPECT_EQ(game.platform().store.name, "myStuff");
  // The long wait would show a splash timer that ran again and pulled the player back to the main
  // menu.
  game.run("tap options_btn\nwait 9000\nexpect screen options");
}

TEST_F(Game, LeadsThroughItsMenus) {
  game.run("wait 3000");
  // The rows form one path, each button being tapped on the screen that the row before ended on,
  // so they cannot be reordered freely. Rows that repeat the label, such as the one for
  // ratenow_btn, stay where they are.
  for (const auto& [button, label] :
       std::vector<std::pair<std::string, std::string>>{{"options_btn", "options"},
                                                        {"howtoplay_btn", "htp"},
                                                        {"backmm2_btn", "options"},
                                                        {"ratenow_btn", "options"},
                                                        {"othergames_btn", "more"},
                                                        {"moregames2_btn", "more"},
                                                        {"backmm2_btn", "options"},
                                                        {"walkthroughs_btn", "wts"},
                                                        {"backwt_btn", "mm"},
                                                        {"play_btn", "lvls"},
                                                        {"backmm_btn", "mm"},
                                                        {"wth_btn2", "wts"}}) {
    game.run("tap " + button + "\nexpect sound sndbtn\nexpect screen " + label);
  }
  EXPECT_THAT(pages, ElementsAre("", "https://store.example.com/games/2"));

  // These two screens are shown directly, without playing up to them.
  game.stage().root().show("end");
  game.run("tap menuwin_btn\nexpect screen mm");
  game.stage().root().show("ratescreen");
  game.run("tap rate_btn\nexpect not screen ratescreen");
  // Two pages came from the menus above, so the taps since then have opened one more.
  EXPECT_EQ(pages.size(), 3U);
}

TEST(StoredProgress, UncoversItsLevelsAndPassesOverAFinishedTutorial) {
  // With nothing stored, level 2 is locked and the button of level 1 leads to the tutorial.
  Replay(game_layout())
      .run(
          "wait 3000\ntap play_btn\nexpect not target selectlvl_btn2\n"
          "tap selectlvl_btn1\nexpect screen tut_1");
  // The stored "tut1" makes the same button lead straight to level 1. The stored "level5" uncovers
  // its own walkthrough but not that of level 4.
  Replay(game_layout(), {"tut1", "level5"}).run(R"(
      wait 3000
      tap wth_btn2
      expect not target selectwth_btn4
      tap selectwth_btn5
      expect page https://video.example.com/watch?v=level05
      tap backwt_btn
      tap play_btn
      tap selectlvl_btn1
      expect screen level_1)");
}

// The level select's reach: what the level that the player most likely plays next shows comes
// first, and nothing of a locked level's first screen, which no tap reaches.
TEST(StoredProgress, PutsTheLastUnlockedLevelFirstInReach) {
  Replay game(game_layout(), {"tut1", "tut2", "level2", "level3"});
  game.run("wait 3000\ntap play_btn\nexpect screen lvls");
  std::set<std::string> folders;
  for (const std::string& picture : game.stage().pictures_in_reach()) {
    // The folder is the part before the first slash, so the set holds one name for each room
    // however many pictures it gives.
    folders.insert(picture.substr(0, picture.find('/')));
  }
  // Levels 1 to 3 are played in rooms 15, 16 and 11.
  EXPECT_THAT(folders, ElementsAre("room11", "room15", "room16", "shell"));
  // "level3" is the furthest level stored, and it is played in room 11.
  EXPECT_THAT(game.stage().pictures_in_reach().front(), StartsWith("room11/"));
}

// Every picture that a tap of the first tutorial brings on was in reach before the tap, so that no
// tap has to wait for one to be fetched or decoded.
TEST_F(Game, TellsWhatEachTapOfTheFirstTutorialShows) {
  const auto on_show = [this] {
    std::set<std::string> pictures;
    // Objects without a picture add an empty name, which the loop below skips.
    for (const Shown& shown : game.stage().shown()) pictures.insert(shown.object->layout().picture);
    return pictures;
  };
  game.run("wait 3000");
  // The buttons are in the order in which the tutorial asks for them; each tap brings on the next,
  // so none can be left out.
  for (const char* button :
       {"play_btn", "selectlvl_btn1", "bt1_det1",  "t1_btn1",  "t1_btn2",  "t1_btn3",
        "t1_btn4",  "t1_btn5",        "t1_btn6",   "t1_btn7",  "t1_btn8",  "t1_btn9",
        "t1_btn10", "t1_btn11",       "t1_btn11b", "t1_btn12", "t1_btn13", "t1_btn14",
        "t1_btn15", "t1_btn16",       "bt1_btn17"}) {
    // Both lists must be taken before the tap, which changes the stage. Pictures that were already
    // on show are not asked of the reach.
    const std::vector<std::string> reach = game.stage().pictures_in_reach();
    const std::set<std::string> before = on_show();
    game.run(std::string("tap ") + button);
    for (const std::string& picture : on_show()) {
      if (!picture.empty() && !before.contains(picture)) {
        EXPECT_THAT(reach, Contains(picture)) << "after " << button;
      }
    }
  }
}

TEST_F(Game, ResumesALevelAsItWasAndStartsItAfresh) {
  // Resuming brings back close-up 74 and slot 2 at 0.5. Choosing the level again from the menu
  // instead clears both, and the shovel is no longer held and can be fetched once more.
  game.run(R"(
      level 1
      tap s15_fountain
      tap s15_getshovel2
      tap s15_shovel2
      tap menu_btn
      expect not target s15_shovel2
      tap resume_btn
      expect screen level_1
      expect closeup 74
      expect slot 2 0.5

      tap menu_btn
      tap play_btn
      tap selectlvl_btn1
      expect closeup 0
      expect slot 2 1
      expect not held s15_shovel2
      tap s15_fountain
      expect target s15_getshovel2)");
}

TEST_F(Game, OffersTheVideoOfTheLevelBeingPlayed) {
  game.run(R"(
      level 1
      tap showwt_btn
      tap watchlater_btn
      expect not visible wachstage_mc
      tap showwt_btn
      tap watchnow_btn
      expect not visible wachstage_mc)");
  // Both answers put the question away, but a single page was opened, so watching later opens
  // none.
  EXPECT_THAT(pages, ElementsAre("https://video.example.com/watch?v=level01"));
}

TEST_F(Game, NeverPlaysTwoPiecesOfMusic) {
  // Starting the level twice while inactive leaves one piece on record. The two activations add
  // one each, which makes three, yet one alone is playing, so the earlier ones must have been
  // stopped.
  game.run("deactivate\nlevel 1\nlevel 1");
  EXPECT_EQ(audio.music.size(), 1U);
  game.run("activate\nactivate");
  EXPECT_EQ(audio.music.size(), 3U);
  EXPECT_EQ(audio.music_playing(), 1);
  // A level started while inactive must stay silent.
  game.run("deactivate\nlevel 1");
  EXPECT_EQ(audio.music_playing(), 0);
}

TEST_F(Game, KeepsTheSoundOffFromScreenToScreen) {
  game.run("wait 3000\ntap soundfxoff_btn");
  EXPECT_EQ(audio.volume, 0);
  // The button that turns sound on can be tapped inside the level, which shows that the choice
  // made in the menu was carried there.
  game.run(
      "tap play_btn\nlevel 1\ntap soundfxon_btn\nexpect sound sndbeep\nexpect target "
      "soundfxoff_btn");
  EXPECT_EQ(audio.volume, 0.4);
}

TEST_F(Game, PlacesTheBannerAtTheBottomCentre) {
  HeadlessPlatform& platform = game.platform();
  platform.screen = {721, 800};
  // There is no place until a banner has been offered.
  EXPECT_FALSE(platform.banner.place());
  platform.banner.offer({320, 50});
  const Rect place = platform.banner.place().value();
  // Centring gives (721 - 320) / 2 = 200.5, which is cut to a whole 200; the top is 800 - 50 =
  // 750.
  EXPECT_THAT((std::vector{place.left, place.top, place.width}), ElementsAre(200, 750, 320));
}

// The tutorials retell rooms 15 and 16 in those rooms' own pictures, copied from the rooms' layouts
// when the shell is baked. A room baked again without the shell would leave a stale copy: an
// overlay or an item where the room no longer puts it.
TEST(Tutorials, ShowTheirRoomsPicturesWhereTheRoomsDo) {
  using Placed = std::tuple<std::string, double, double, double, double>;
  const auto placed = [](const ObjectLayout& object) {
    const Rect& box = object.box;
    return Placed{object.picture, box.left, box.top, box.width, box.height};
  };
  for (const auto& [clip, room] : {std::pair{"tut1_mc", "room15"}, {"tut2_mc", "room16"}}) {
    Layout layout;
    layout.add_file(assets_dir() + "/shell/layout.json");
    layout.add_file(assets_dir() + "/" + room + "/layout.json");
    std::set<Placed> by_room;
    std::vector<Placed> by_tutorial;
    // Walks the merged tree and sorts the room's pictures by whether they lie inside the tutorial
    // clip. Once below that clip the flag stays set, however deep the nesting. It is a
    // std::function so that it can call itself.
    const std::function<void(const ObjectLayout&, bool)> visit = [&](const ObjectLayout& object,
                                                                     bool in_tutorial) {
      // The slash keeps a longer folder name with the same beginning from matching.
      if (object.picture.starts_with(std::string(room) + "/")) {
        if (in_tutorial) {
          by_tutorial.push_back(placed(object));
        } else {
          by_room.insert(placed(object));
        }
      }
      for (const ObjectLayout& inner : object.objects) {
        visit(inner, in_tutorial || object.name == clip);
      }
    };
    visit(layout.root(), false);
    // Without a picture found, the loop below would pass without comparing anything.
    EXPECT_THAT(by_tutorial, testing::Not(IsEmpty())) << clip;
    for (const Placed& each : by_tutorial) {
      // The numbers are compared exactly, which suits copies: a box that is off by a fraction
      // already counts as stale.
      EXPECT_TRUE(by_room.contains(each)) << clip << " shows " << std::get<0>(each) << " at "
                                          << std::get<1>(each) << ", " << std::get<2>(each);
    }
  }
}

}  // namespace
}  // namespace latchkey
