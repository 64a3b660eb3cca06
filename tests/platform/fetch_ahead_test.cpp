/*
 * Checks which pictures pictures_ahead() asks for, and in what order, on a small layout with two
 * levels. The labels start level 1 at screen 10 and level 2 at screen 30, so screens 10 to 25
 * belong to the garden.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/web/fetch_ahead.h"

namespace latchkey {
namespace {

// Two screens of a garden and a far one, a close-up of it, a menu and a second room.
constexpr const char* kLayout = R"({
  "labels": {"mm": 1, "level_1": 10, "level_2": 30},
  "objects": [
    {"kind": "picture", "box": [0, 0, 9, 9], "views": [[1, 2]], "picture": "shell/rail.webp"},
    {"kind": "picture", "box": [0, 0, 9, 9], "views": [1], "picture": "shell/hall.webp"},
    {"kind": "button", "name": "s15_key", "box": [0, 0, 9, 9], "views": [[1, 40]], "picture": "garden/key.webp",
     "visible": false},
    {"kind": "picture", "box": [0, 0, 9, 9], "views": [10], "picture": "garden/10.webp"},
    {"kind": "picture", "box": [0, 0, 9, 9], "views": [12], "picture": "garden/12.webp"},
    {"kind": "picture", "box": [0, 0, 9, 9], "views": [25], "picture": "garden/25.webp"},
    {"kind": "picture", "box": [0, 0, 9, 9], "views": [11], "picture": "garden/11.webp"},
    {"kind": "clip", "name": "examine_mc", "box": [0, 0, 9, 9], "views": [[10, 25]], "objects": [
      {"kind": "picture", "box": [0, 0, 9, 9], "views": [2], "picture": "garden/closeup.webp"}]},
    {"kind": "picture", "box": [0, 0, 9, 9], "views": [30], "picture": "hall/30.webp"}
  ]})";

std::vector<std::string> ahead_of(int screen) {
  Layout layout;
  layout.add_text(kLayout, "fixture");
  Stage stage(layout);
  stage.root().show(screen);
  return pictures_ahead(stage);
}

// From screen 11 the key comes first, though it is hidden, since its views include 11. Then come
// 11 itself and its neighbours 10 and 12, the close-up, and last screen 25, which is 14 away.
// Nothing of the shell or the hall is wanted.
TEST(FetchAhead, TakesTheShownRoomNearestFirstThenItsCloseUps) {
  EXPECT_EQ(ahead_of(11),
            (std::vector<std::string>{"garden/key.webp", "garden/11.webp", "garden/10.webp",
                                      "garden/12.webp", "garden/closeup.webp", "garden/25.webp"}));
}

// Screens 10 and 30 are where the labels start the levels. The key is left out although its views
// include screen 1.
TEST(FetchAhead, TakesFromAMenuTheMenusThenTheFirstScreenOfEveryLevel) {
  EXPECT_EQ(ahead_of(1), (std::vector<std::string>{"shell/rail.webp", "shell/hall.webp",
                                                   "garden/10.webp", "hall/30.webp"}));
}

}  // namespace
}  // namespace latchkey
