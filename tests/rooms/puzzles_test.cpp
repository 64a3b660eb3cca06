/*
 * Plays each kind of puzzle step in a small room made for it. A test declares the buttons and
 * texts, gives the answer as a list of strings, attaches the step with `on`, enters with `begin`
 * and then taps; a solved puzzle is seen by the screen changing to kSolved. A tap on a pattern
 * with a list of numbers presses those buttons in turn and returns the sounds of the last press.
 */
#include <gmock/gmock.h>

#include "tests/rooms/test_room.h"

namespace latchkey {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kPuzzle = 1;
constexpr int kSolved = 2;

TEST(Keypad, TakesTheWholeCodeAndNothingElse) {
  TestRoom room(entries("button", "s01_no#", 3) + entry("button", "s01_enter") +
                    entry("button", "s01_reset") + entry("text", "s01_numtxt"),
                R"("3", "1")");
  room.on({"f01_no#", "f01_enter", "f01_reset"}, keypad("s01_numtxt", "answer", kSolved));
  room.begin();
  const Object& display = room.object("s01_numtxt");

  EXPECT_THAT(room.tap("s01_no3"), ElementsAre(sndBeep));
  EXPECT_THAT(room.tap("s01_enter"), ElementsAre(sndBeepreset));
  EXPECT_EQ(display.text(), "Wrong!");
  // The first digit replaces "Wrong!" rather than following it. The display is full at the
  // answer's two digits, so the 2 is dropped without a sound.
  EXPECT_THAT(room.tap("s01_no#", {3, 1, 2}), IsEmpty());
  EXPECT_EQ(display.text(), "31");
  room.tap("s01_reset");
  EXPECT_EQ(display.text(), "");
  room.tap("s01_no#", {3, 1});
  room.tap("s01_enter");
  EXPECT_EQ(room.screen(), kSolved);
}

TEST(DigitLock, OpensOnAnAdvanceButNotOnAWrap) {
  TestRoom room(entries("button", "s01_lock#", 2) + entry("text", "locktxt1_01", R"("text": "9")") +
                    entry("text", "locktxt2_01"),
                R"("0", "1")");
  room.on("f01_lock#", digit_lock("locktxt#_01", "answer", kSolved));

  room.begin();
  // Lock 2 goes to 1, then lock 1 wraps from 9 to 0. The digits now match the answer, but a press
  // that wraps does not open the lock.
  EXPECT_THAT(room.tap("s01_lock#", {2, 1}), ElementsAre(sndLock));
  EXPECT_EQ(room.screen(), kPuzzle);

  room.show(3);
  room.begin();
  // Entering again has restored the first digits. This time the wrap comes first, and the advance
  // of lock 2 to 1 completes the answer.
  room.tap("s01_lock#", {1, 2});
  EXPECT_EQ(room.screen(), kSolved);
}

TEST(LetterLock, WorksInsideAClipAndForgetsAWrongWord) {
  const std::string lock = entries("button", "s01_pass#", 2, R"("views": [2])") +
                           entries("text", "locktxt#_01", 2, R"("views": [2], "text": "?")") +
                           entry("button", "s01_enter", R"("views": [2])");
  // The entries are joined without separators because each begins with a comma; the first one is
  // cut off to open the JSON array.
  TestRoom room(entry("clip", "panel", R"("objects": [)" + lock.substr(1) + "]"), R"("D", "A")");
  room.on({"f01_pass#", "f01_enter"}, letter_lock("locktxt#_01", "ADG", "answer", kSolved));
  room.begin();
  room.run(clip_view("panel", 2));

  // From "?" three presses give A, D, G, and a fourth comes round to A.
  room.tap("s01_pass#", {1, 1, 1, 2, 2, 2, 2});
  EXPECT_EQ(room.object("locktxt1_01").text() + room.object("locktxt2_01").text(), "GA");
  EXPECT_THAT(room.tap("s01_enter"), ElementsAre(sndClick, sndBeep));
  // The wrong word has set both letters to A, so one press makes the answer DA. Had GA been kept,
  // this press would give AA.
  room.tap("s01_pass1");
  EXPECT_EQ(room.screen(), kPuzzle);
  room.tap("s01_enter");
  EXPECT_EQ(room.screen(), kSolved);
}

TEST(TimerPanel, ComparesOnlyOnStart) {
  TestRoom room(entries("button", "s01_mwbtn#", 2) + entry("button", "s01_mwstart") +
                    entries("text", "mwtxt#_01", 2, R"("text": "9")"),
                R"("0", "1")");
  room.on("f01_mwbtn#", timer_counter("mwtxt#_01"));
  room.on("f01_mwstart", when(texts_match("mwtxt#_01", "answer"), kSolved));
  room.begin();

  room.tap("s01_mwstart");
  // The first text goes from 9 to 0 and the second through 0 to 1. That is the answer, yet nothing
  // opens until start is pressed.
  EXPECT_THAT(room.tap("s01_mwbtn#", {1, 2, 2}), ElementsAre(sndBeep));
  EXPECT_EQ(room.screen(), kPuzzle);
  room.tap("s01_mwstart");
  EXPECT_EQ(room.screen(), kSolved);
}

TEST(OrderPuzzle, StartsOverAfterAWrongPressOrANewEntry) {
  std::size_t progress = 0;
  TestRoom room(entries("button", "s01_cir#", 3), R"("2", "1", "2")");
  room.on("f01_cir#", {highlight(0.2, 1), order_puzzle(progress, "answer", kSolved)});
  room.on_enter("s01_cir1", restart(progress));
  room.begin();

  // The second 2 is wrong and sets progress to 0, and so does the 1 after it; then 2 and 1 bring
  // it to two of three. Were the second 2 taken as a beginning, the fourth press would already
  // solve the puzzle.
  room.tap("s01_cir#", {2, 2, 1, 2, 1});  // the second 2 is no new beginning
  EXPECT_EQ(room.object("s01_cir1").alpha(), 1);
  EXPECT_EQ(room.object("s01_cir2").alpha(), 0.2);
  room.show(3);
  room.begin();
  // If the old progress had lasted, this 2 would have been the third right press.
  room.tap("s01_cir#", {2, 1});
  EXPECT_EQ(room.screen(), kPuzzle);
  room.tap("s01_cir2");
  EXPECT_EQ(room.screen(), kSolved);
}

TEST(SliderPuzzle, MovesRoundItsStopsEitherWay) {
  const std::string stops = R"("stops": [5, 105, 205])";
  // The answers are in the order bar1, bar1b, bar2, and bar1b stays at stop 0. Upwards, bar1 goes
  // from 0 to 2 and bar2 through 2 to 1; downwards they reach 1 and 2.
  for (const auto& [direction, answer] :
       {std::pair(Slide::kUp, R"("2", "0", "1")"), std::pair(Slide::kDown, R"("1", "0", "2")")}) {
    TestRoom room(entries("button", "s01_bar#", 2, stops) + entry("button", "s01_bar1b", stops),
                  answer);
    room.on({"f01_bar#", "f01_bar#b"}, slider_puzzle(direction, sndClick, "answer", kSolved));
    room.begin();
    room.tap("s01_bar#", {1, 2});
    EXPECT_EQ(room.screen(), kPuzzle);
    room.tap("s01_bar2");
    EXPECT_EQ(room.screen(), kSolved);
  }
}

TEST(RotationPuzzle, TurnsPast180AndOrdersItsPiecesByNumber) {
  TestRoom room(entries("button", "s01_tile#", 10),
                R"("any", "-90", "0", "0", "0", "0", "0", "0", "0", "180")");
  room.on("f01_tile#", rotation_puzzle(90, sndTick, "answer", kSolved));
  room.begin();

  // Three quarter turns make 270 degrees, which is held as -90. Tile 10 needs two for its 180.
  // Sorted as text it would come second and be compared with -90.
  room.tap("s01_tile#", {1, 2, 2, 2, 10});
  EXPECT_EQ(room.screen(), kPuzzle);
  room.tap("s01_tile10");
  EXPECT_EQ(room.screen(), kSolved);
}

TEST(SwitchPuzzle, WrapsAfterSevenPositionsAndClicksLast) {
  const char* views = R"("objects": [{"kind": "picture", "views": [1, 2, 3, 4, 5, 6, 7]}])";
  TestRoom room(entries("button", "s01_sbtn#", 2) + entries("clip", "s01_switch#", 2, views),
                R"("0", "1")");
  room.on("f01_sbtn#", switch_puzzle("s01_switch#", "answer", {sndOpencloset, kSolved}));
  room.begin();

  // Positions count from 0. Switch 1 is pressed six times here and reaches 6, the last; the
  // seventh press takes it back to 0.
  room.tap("s01_sbtn#", {1, 2, 1, 1, 1, 1, 1});
  EXPECT_THAT(room.tap("s01_sbtn1"), ElementsAre(sndOpencloset, sndClick));
  EXPECT_EQ(room.screen(), kSolved);
}

TEST(ColourPuzzle, CyclesFromUntintedThroughBlack) {
  TestRoom room(entries("button", "s01_cirpuz#", 2), R"("#000000", "#00ffaa")");
  room.on("f01_cirpuz#", colour_puzzle({0x000000, 0xff0000, 0x00ffaa}, "answer", kSolved));
  room.begin();

  // An untinted piece counts as standing at the first colour, so two presses lead through red to
  // 00ffaa, and a third to black.
  room.tap("s01_cirpuz#", {1, 2, 2, 1});
  EXPECT_EQ(room.object("s01_cirpuz1").tint(), 0x00ffaaU);
  room.tap("s01_cirpuz1");
  EXPECT_EQ(room.screen(), kSolved);
}

TEST(ToggleGrid, OpensOnAnyPressThatLeavesExactlyThePatternLit) {
  TestRoom room(entries("button", "s01_cir#", 4, R"("alpha": 0.2)"), R"("3", "1")");
  room.on("f01_cir#", toggle_grid(0.2, sndLock, "answer", kSolved));
  room.begin();

  room.tap("s01_cir#", {2, 4, 4, 1, 3});  // the wrong piece 2 is still lit
  EXPECT_EQ(room.screen(), kPuzzle);
  // The press that solves it turns a piece off. The answer lists 3 before 1, so the order of
  // lighting does not matter.
  room.tap("s01_cir2");
  EXPECT_EQ(room.screen(), kSolved);
}

}  // namespace
}  // namespace latchkey
