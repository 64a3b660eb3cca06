/*
 * Checks how items are selected, used and exchanged, how steps are wired to buttons by name, and
 * which views a step says it can lead to. The item tests share a fixture with three items and one
 * hotspot: `declare` gives them their behaviour, taps drive them, and `bar` sums up the inventory
 * in a short string. The later tests build rooms of their own to check names, flags, pictures and
 * the list of sounds.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "tests/paths.h"
#include "tests/rooms/test_room.h"

namespace latchkey {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Items a and c share slot 1, and b has slot 2. The hotspot stands on every screen.
class Items : public testing::Test {
 protected:
  // Everything is wired before `begin`, and only then are a and b given. Item c is left out, so
  // that a test sees it appear only through the step it checks.
  void declare(const ItemVariant& for_a, const ItemVariant& for_b, const Step& hotspot = {}) {
    room.item("s01_a", a, for_a);
    room.item("s01_b", b, for_b);
    room.item("s01_c", c, plain());
    room.on("f01_spot", hotspot);
    room.begin();
    room.run({give(a), give(b)});
  }

  // The held items, with a star for the selected one, and then the dimmed slots: "a*b 1".
  std::string bar() {
    // Items are named in the order a, b, c, not in the order they were received. A star without
    // its slot number, or the number without the star, would show that selection and dimming had
    // come apart.
    std::string text;
    for (const auto& [name, item] : {std::pair("a", &a), {"b", &b}, {"c", &c}}) {
      const Object& button = room.object(std::string("s01_") + name);
      if (button.visible()) text += name;
      if (item->foc) text += '*';
    }
    for (const char* slot : {"1", "2"}) {
      if (room.object(std::string("invplace_btn") + slot).alpha() == 0.5)
        text += std::string(" ") + slot;
    }
    return text;
  }

  // Declared before the room, and so destroyed after it.
  Item a, b, c;
  TestRoom room{entry("button", "s01_a", R"("views": [1, 2, 3], "slot": 1)") +
                entry("button", "s01_b", R"("views": [1, 2, 3], "slot": 2)") +
                entry("button", "s01_c", R"("views": [1, 2, 3], "slot": 1)") +
                entry("button", "s01_spot", R"("views": [1, 2, 3])")};
};

TEST_F(Items, OneIsSelectedAtATimeAndAPlainOneHidesTheCloseUp) {
  declare(shows({sndPaper, closeup(2)}), plain());
  EXPECT_THAT(room.tap("s01_a"), ElementsAre(sndPaper));
  EXPECT_EQ(bar(), "a*b 1");
  EXPECT_EQ(room.shown_closeup(), 2);
  room.tap("s01_b");
  EXPECT_EQ(bar(), "ab* 2");
  EXPECT_EQ(room.shown_closeup(), 0);
  // A second tap on the selected item only deselects it, which also ends the dimming of its slot.
  room.tap("s01_b");
  EXPECT_EQ(bar(), "ab");
}

TEST_F(Items, ClosingTheCloseUpKeepsTheSelection) {
  declare(shows({sndPaper, closeup(2)}), plain());
  room.tap("s01_a");
  room.tap("close1_btn");
  EXPECT_EQ(bar(), "a*b 1");
  // The item is still selected, so this tap plays no paper sound and does not bring the close-up
  // back.
  EXPECT_THAT(room.tap("s01_a"), IsEmpty());
  EXPECT_EQ(room.shown_closeup(), 0);
}

TEST_F(Items, AToolMustBeSelectedWhileTheCloseUpIsOpen) {
  declare(shows(closeup(2)), tool(), combine(b, a, c, sndTick, closeup(3)));
  room.tap("s01_b");
  // Tapping a opens its close-up but takes the selection from the tool, so the hotspot does
  // nothing yet.
  room.tap("s01_a");
  EXPECT_THAT(room.tap("s01_spot"), IsEmpty());
  // Unlike a plain item, a tool leaves the close-up open when it is selected. Both conditions now
  // hold, and a and b are exchanged for c.
  room.tap("s01_b");
  EXPECT_EQ(room.shown_closeup(), 2);
  EXPECT_THAT(room.tap("s01_spot"), ElementsAre(sndTick));
  EXPECT_EQ(bar(), "c");
  EXPECT_EQ(room.shown_closeup(), 3);
}

TEST_F(Items, WhatIsTakenOutReplacesTheExaminedItemUnselected) {
  declare(shows(closeup(2)), plain(), take_out(c, a));
  // This selects a as well as opening its close-up. The item taken out gets the slot but not the
  // selection, and the close-up of the item that is gone closes.
  room.tap("s01_a");
  room.tap("s01_spot");
  EXPECT_EQ(bar(), "bc");
  EXPECT_EQ(room.shown_closeup(), 0);
}

TEST_F(Items, ASecondFormComesSelected) {
  declare(unfolds_into(c, sndBlade), plain());
  // With b selected first, the test also shows that the selection moves to the new form and does
  // not stay on b.
  room.tap("s01_b");
  EXPECT_THAT(room.tap("s01_a"), ElementsAre(sndBlade));
  EXPECT_EQ(bar(), "bc* 1");
}

TEST_F(Items, TheSecondPartReplacesTheFirstEvenWhileThatIsSelected) {
  bool found = false;
  // Stands for the first part having been found already, so this pick-up completes the pair and
  // exchanges a for c.
  const bool other_found = true;
  declare(plain(), plain(), pick_up_part(found, other_found, a, c, 2));
  room.tap("s01_a");
  room.tap("s01_spot");
  EXPECT_TRUE(found);
  EXPECT_EQ(bar(), "bc");
}

TEST_F(Items, AKeyLockNeedsItsOwnKeyOnce) {
  declare(plain(), plain(), key_lock(a, sndOpenbox, until_taken(c, 2, 3)));
  room.tap("s01_b");
  EXPECT_THAT(room.tap("s01_spot"), ElementsAre(sndClosed));
  room.tap("s01_a");
  EXPECT_THAT(room.tap("s01_spot"), ElementsAre(sndOpenbox));
  EXPECT_EQ(room.screen(), 2);
  // Once c is taken the same hotspot leads to 3 instead of 2. The key was used up by the first
  // opening, and the lock does not ask for it again.
  room.run(pick_up(c, 1));
  EXPECT_THAT(room.tap("s01_spot"), ElementsAre(sndOpenbox));
  EXPECT_EQ(room.screen(), 3);
  EXPECT_EQ(bar(), "bc");
}

TEST_F(Items, AUseThatDeclinesFallsThroughNestedGuards) {
  declare(plain(), plain(),
          use(a, sndScratch, 2).or_when(a.test, borrow(b, sndClean, 3)).otherwise(sndBeep));
  room.tap("s01_b");
  EXPECT_THAT(room.tap("s01_spot"), ElementsAre(sndBeep));
  room.tap("s01_a");
  EXPECT_THAT(room.tap("s01_spot"), ElementsAre(sndScratch));
  // Using a has set its test flag and taken it away, so the second guard is entered. But b is not
  // selected, `borrow` declines, and the step goes on to the last branch instead of ending there.
  EXPECT_THAT(room.tap("s01_spot"), ElementsAre(sndBeep));
  room.tap("s01_b");
  EXPECT_THAT(room.tap("s01_spot"), ElementsAre(sndClean));
  EXPECT_EQ(bar(), "");
  // Borrowing takes the item from the bar without setting its test flag, whereas `use` sets it.
  EXPECT_FALSE(b.test);
}

TEST(Wiring, AFullNameHoldsOverAPatternAndNothingIsDeclaredTwice) {
  TestRoom room(entries("button", "s01_drawer#", 3));
  room.on("f01_drawer#", sndClosed);
  room.on("f01_drawer2", sndOpendrwr1);
  room.on("f01_getkey", sndGetitem);
  // Button 3 also matches the drawer pattern, but the alias sends it to the other name's step.
  room.alias("s01_drawer3", "f01_getkey");
  EXPECT_THROW(room.on("f01_getkey", sndTick), std::logic_error);
  room.begin();

  EXPECT_THAT(room.tap("s01_drawer1"), ElementsAre(sndClosed));
  EXPECT_THAT(room.tap("s01_drawer2"), ElementsAre(sndOpendrwr1));
  EXPECT_THAT(room.tap("s01_drawer3"), ElementsAre(sndGetitem));
}

TEST(Reach, IsEveryViewThatTheStepsPartsMayShow) {
  // Not taken, and `solved` below is false, yet both branches count: reach is worked out from how
  // a step is built, not from the present state.
  const Item shovel;
  bool solved = false;
  const Destination closeup_2 = ExamineView::destination(2);
  // A destination is a clip's name and a view, with an empty name for the room's own screen. Equal
  // destinations are listed once. A bare function tells nothing of where it leads, so `leads_to`
  // states it beside the function.
  const struct {
    Step step;
    Reach reach;
  } cases[] = {
      {navigate(until_taken(shovel, 536, 537)), {{"", 537}, {"", 536}}},
      {{sndPaper, closeup(2), 5}, {closeup_2, {"", 5}}},
      {when(solved, 3).otherwise(3), {{"", 3}}},
      {back(4), {{"", 4}}},
      {clip_view("dial", 2), {{"dial", 2}}},
      {keypad("display", "code", {sndOpenbox, 9}), {{"", 9}}},
      {[] {}, {}},
      {leads_to({7, 8}, [] {}), {{"", 7}, {"", 8}}},
      {complete_level(), {kAfterLevel}},
  };
  for (const auto& [step, reach] : cases) EXPECT_EQ(step.reach(), reach);

  TestRoom room(entry("button", "s01_spot", R"("views": [1])") +
                entry("button", "s01_exit", R"("views": [1])"));
  room.on("f01_spot", mover(sndClosed, 6));
  room.on("f01_exit", {sndClosed, complete_level()});
  room.begin();
  EXPECT_THAT(room.object("s01_spot").reach(), ElementsAre(Destination{"", 6}));
  // The shell tells where the level's end leads.
  EXPECT_THAT(room.object("s01_exit").reach(), ElementsAre(Destination{"", 3}));
}

TEST(Wiring, APictureShowsExactlyWhileItsFlagsSay) {
  const std::string twice = R"("views": [1, 2], "visible": false, )";
  TestRoom room(
      entry("button", "s01_key", R"("views": [1, 2, 3], "slot": 1)") +
      entry("picture", "s01_taken", twice + R"("when": ["key_pos_01"], "unless": ["iopen_01"])") +
      entry("picture", "s01_open", twice + R"("when": ["iopen_01"])"));
  Item key;
  bool iopen = false;
  // Declaring the item also provides key_pos_01, which the picture's condition names; a plain bool
  // such as iopen has to be registered by `flag`.
  room.item("s01_key", key, plain());
  room.flag("iopen_01", iopen);
  const auto shown = [&] {
    return std::string(room.object("s01_taken").visible() ? "taken " : "") +
           (room.object("s01_open").visible() ? "open" : "");
  };
  room.begin();
  EXPECT_EQ(shown(), "");
  key.pos = true;
  EXPECT_EQ(shown(), "") << "a flag shows its picture from the next entry on";
  room.show(2);
  EXPECT_EQ(shown(), "taken ");
  // The key is still held, so the first picture's "when" is true and only its "unless" hides it.
  iopen = true;
  room.show(1);
  EXPECT_EQ(shown(), "open");
}

TEST(Wiring, AnItemsButtonFollowsItsStatesAtOnce) {
  TestRoom room(
      entry("button", "s01_scanner", R"("views": [1, 2, 3], "slot": 1, "picture": "scanner.webp",
        "pictures": [{"picture": "read.webp", "when": ["label_test_01"], "unless": ["iwiped_01"]},
                     {"picture": "wiped.webp", "when": ["iwiped_01"]}])") +
      entry("button", "s01_label", R"("views": [1, 2, 3], "slot": 2)") +
      entry("button", "s01_scan", R"("views": [1, 2, 3])") +
      entry("button", "s01_wipe", R"("views": [1, 2, 3])"));
  Item scanner, label;
  bool iwiped = false;
  room.item("s01_scanner", scanner, plain());
  room.item("s01_label", label, plain());
  room.flag("iwiped_01", iwiped);
  // Using the label sets its test flag, the one that the scanner's first state waits for. The
  // label must be selected first, or the scan would do nothing.
  room.on("f01_scan", use(label, sndBeep, {}));
  room.on("f01_wipe", {sndTick, set(iwiped)});
  room.begin();
  room.run({give(scanner), give(label)});
  const auto picture = [&] { return room.object("s01_scanner").picture(); };
  EXPECT_EQ(picture(), "scanner.webp");
  room.tap("s01_label");
  room.tap("s01_scan");
  EXPECT_EQ(picture(), "read.webp") << "on the tap that changes it, not on the next entry";
  room.tap("s01_wipe");
  EXPECT_EQ(picture(), "wiped.webp") << "the last state whose flags hold";
  // These are assigned directly and not by a tap, so the button catches up only on the next entry.
  label = {};  // as a level reset leaves them
  iwiped = false;
  room.show(2);
  EXPECT_EQ(picture(), "scanner.webp");
}

TEST(Wiring, APictureShownByAFlagThatTheRoomLacksIsAFault) {
  TestRoom room(entry("picture", "s01_open", R"("visible": false, "when": ["iopen_01"])"));
  // Flags may be declared up to the moment the room begins, so a name that is still unknown can be
  // told only then.
  EXPECT_THROW(room.begin(), std::logic_error);
}

TEST(Sounds, AreTheFilesInOrder) {
  std::set<std::string> files;
  // A directory is listed in no fixed order; the set sorts the names.
  for (const auto& file : std::filesystem::directory_iterator(assets_dir() + "/sounds")) {
    files.insert(file.path().stem());
  }
  std::vector<std::string> named;
  // The enumerators must run from 0 without gaps, in the sorted order of the file names. The loop
  // ends at sndWhip, so a sound placed after it has to become the new bound, or the list comes out
  // shorter than the folder.
  for (int sound = 0; sound <= static_cast<int>(sndWhip); ++sound) {
    named.emplace_back(file_name(static_cast<Sound>(sound)));
  }
  EXPECT_THAT(named, testing::ElementsAreArray(files));
}

}  // namespace
}  // namespace latchkey
