/*
 * Drives a Stage laid out from JSON text through changes of view, hit tests, presses and releases,
 * and compares what its objects and handlers then report. The StageTest cases share one fixture,
 * start on view 1 and mostly note events in a log whose order matters. The later cases lay out
 * stages of their own, to look up objects by name and to list the pictures that the shown hotspots
 * may lead to, in the order in which they would be wanted.
 */
#include "runtime/stage.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace latchkey {
namespace {

using testing::ElementsAre;

// View 1 holds all but the cover and the panel, view 2 the panel and "stays", view 3 the cover and
// "stays". View 4 has no object and exists through its label "last". In "views", [2, 5] lists two
// views, while [[1, 3]] is a run from 1 to 3.
Layout fixture() {
  Layout layout;
  layout.add_text(R"({"labels": {"last": 4}, "objects": [
    {"kind": "button", "name": "cover", "views": [3], "box": [0, 0, 100, 100], "layer": 1, "alpha": 0},
    {"kind": "button", "name": "stays", "views": [[1, 3]], "box": [0, 0, 100, 100]},
    {"kind": "picture", "name": "decor", "views": [1], "box": [0, 0, 100, 100]},
    {"kind": "text", "name": "wheel", "views": [1], "box": [0, 200, 50, 50], "text": "A"},
    {"kind": "button", "name": "hand", "views": [1], "box": [495, 50, 10, 200], "hit": [464, 50, 72, 100]},
    {"kind": "clip", "name": "panel", "views": [2], "box": [200, 200, 200, 100], "objects": [
      {"kind": "button", "name": "key", "views": [1], "box": [350, 240, 50, 20]},
      {"kind": "picture", "name": "lamp", "views": [2, 5], "box": [200, 200, 10, 10]}]}]})",
                  "fixture");
  return layout;
}

class StageTest : public testing::Test {
 protected:
  StageTest() { root.show(1); }

  void tap(Point point) {
    stage.press(point);
    stage.release(point);
  }
  std::string at(Point point) const {
    const Object* object = stage.hit_test(point);
    return object ? object->name() : "";
  }
  // The handler keeps the bare pointer, so `event` must outlive it, as a literal does. A Clip
  // passes as an Object, so the same handler serves clicks and views.
  auto note(const char* event) {
    return [this, event](Object&) { log.emplace_back(event); };
  }

  // The stage must be declared before `root`, which refers into it and is what the constructor
  // uses.
  Stage stage{fixture()};
  Clip& root = stage.root();
  std::vector<std::string> log;
};

TEST_F(StageTest, AnObjectLastsForItsRunAndComesBackAsWritten) {
  root.get("wheel").set_text("B");
  root.get("stays").set_alpha(0.5);
  root.get("stays").on_click(note("click"));
  // Showing the current view again keeps its objects, so the new text stays.
  root.show(1);
  EXPECT_EQ(root.get("wheel").text(), "B");

  root.show(2);
  EXPECT_EQ(root.find("wheel"), nullptr);
  EXPECT_THROW((void)root.get("wheel"), std::out_of_range);
  root.show(1);
  EXPECT_EQ(root.get("wheel").text(), "A");
  // The run of "stays" covers views 1 to 3, so it lived through view 2 with its alpha and handler,
  // while "wheel", on view 1 alone, was made anew.
  EXPECT_EQ(root.get("stays").alpha(), 0.5);
  EXPECT_TRUE(root.get("stays").has_handler());

  // View 4 lies outside the run of "stays", which ends there; view 1 then makes it again from the
  // layout, with alpha 1 and no handler.
  root.show("last");
  root.show(1);
  EXPECT_EQ(root.get("stays").alpha(), 1);
  EXPECT_FALSE(root.get("stays").has_handler());
  // View 5 belongs to the panel's lamp, not to the root.
  EXPECT_THROW(root.show(5), std::out_of_range);
}

TEST_F(StageTest, ANewClipRunsItsScriptBeforeTheScreenAndStartsOverWhenRemade) {
  stage.define_clip("panel", [&](Clip& panel) { panel.on_view(1, note("panel")); });
  root.on_view(2, note("screen"));
  root.show(2);
  root.show(2);
  // The first show(2) makes the panel, whose script sets a handler that runs before the screen's.
  // The second finds the panel in place, so only the screen's handler runs again.
  EXPECT_THAT(log, ElementsAre("panel", "screen", "screen"));

  Clip& panel = root.get_clip("panel");
  panel.previous_view();
  EXPECT_EQ(panel.view(), 1);
  // The panel has views 1, 2 and 5: stepping on skips 3 and 4 and stops at 5, just as stepping
  // back stopped at 1.
  for (int view : {2, 5, 5}) {
    panel.next_view();
    EXPECT_EQ(panel.view(), view);
  }
  panel.previous_view();
  EXPECT_EQ(panel.view(), 2);
  // This removes the panel, so the reference above is no longer usable and the clip is fetched
  // afresh below.
  root.show(1);
  root.show(2);
  EXPECT_EQ(root.get_clip("panel").view(), 1);
}

TEST_F(StageTest, AScriptThatMovesOnEndsTheEntry) {
  root.on_view(2, [](Clip& screen) { screen.show(3); });
  root.on_every_view([&](Clip& screen) { log.push_back(std::to_string(screen.view())); });
  root.show(2);
  // The handler of view 2 moves to 3 while view 2 is still being entered. The general handler
  // hears of 3 once, and the entry of 2 does not go on to it afterwards.
  EXPECT_THAT(log, ElementsAre("3"));
}

TEST_F(StageTest, TheTopmostSolidObjectTakesTheTap) {
  // The picture "decor" has the same box and comes later in the layout, but a picture takes no
  // taps.
  EXPECT_EQ(at({50, 50}), "stays");
  root.show(3);
  // Alpha 0 makes the cover transparent but still solid to taps; being hidden is what lets them
  // through.
  EXPECT_EQ(at({50, 50}), "cover");
  root.get("cover").set_visible(false);
  EXPECT_EQ(at({50, 50}), "stays");
  root.get("stays").set_mouse_enabled(false);
  EXPECT_EQ(at({50, 50}), "");
}

TEST_F(StageTest, HitAreasFollowTheirObjectAndItsClip) {
  EXPECT_EQ(at({470, 60}), "hand");
  root.get("hand").set_rotation(90);
  EXPECT_EQ(at({470, 60}), "");
  // The turn is about the middle of the box, (500, 150), not of the hit area. The hit area's
  // middle moves from (500, 100) to (550, 150), so it now spans x 500 to 600 and y 114 to 186.
  EXPECT_EQ(at({590, 120}), "hand");

  root.show(2);
  Clip& panel = root.get_clip("panel");
  EXPECT_EQ(at({375, 250}), "key");
  panel.set_x(600);
  panel.set_width(400);
  panel.set_rotation(90);
  EXPECT_EQ(at({375, 250}), "");
  // The key spans 50 to 100 right of the panel's middle. Twice the width makes that 100 to 200,
  // and the quarter turn points it down from (600, 250), to y 350 to 450. At the old width it
  // would end at y 350.
  EXPECT_EQ(at({600, 445}), "key");
  panel.set_mouse_enabled(false);
  EXPECT_EQ(at({600, 445}), "");
}

TEST_F(StageTest, AClickIsOnePressAndReleaseOnOneObject) {
  root.get("stays").on_press(note("press"));
  // A new click handler replaces the one before, so one tap logs one "click".
  for (int i = 0; i < 3; ++i) root.get("stays").on_click(note("click"));
  root.get("hand").on_click(note("other"));
  tap({50, 50});
  stage.press({50, 50});
  // Releasing on another object clicks neither, and it ends the press, so the release that follows
  // on "stays" does nothing either.
  stage.release({500, 100});
  stage.release({50, 50});
  EXPECT_THAT(log, ElementsAre("press", "click", "press"));
}

TEST_F(StageTest, AHandlerMayRemoveItsOwnButtonAndClip) {
  root.show(2);
  // The handler replaces itself and removes its button and clip while it runs, then reads its
  // captured string, the key and the key's parent. All of them must last until it returns. The
  // string is long enough to need heap memory in the usual libraries, so that a memory checker can
  // notice an early release.
  root.get_clip("panel").get("key").on_press([&, word = std::string(40, 'x')](Object& key) {
    key.on_press(nullptr);
    root.show(1);
    root.show(2);
    // The release of this tap lands on the remade key, which must not count as clicked, since the
    // press was on the old one.
    root.get_clip("panel").get("key").on_click(note("the new key was never pressed"));
    log.push_back(key.parent()->name() + word[39]);
  });
  tap({375, 250});
  EXPECT_THAT(log, ElementsAre("panelx"));
}

TEST_F(StageTest, RotationWrapsButKeepsBothEnds) {
  Object& hand = root.get("hand");
  // Angles come back within -180 to 180: 270 - 360 = -90 and -225 + 360 = 135. Both 180 and -180
  // stay as they were set.
  for (auto [set, read] : {std::pair{180, 180}, {-180, -180}, {270, -90}, {-225, 135}, {360, 0}}) {
    hand.set_rotation(set);
    EXPECT_EQ(hand.rotation(), read);
  }
}

TEST_F(StageTest, OnlyARealChangeAsksForAFrame) {
  // Asking also resets the answer. The first view accounts for this one; the same text and a tap
  // without handlers then leave it false.
  EXPECT_TRUE(stage.take_changed());
  root.get("wheel").set_text("A");
  tap({50, 50});
  EXPECT_FALSE(stage.take_changed());
  root.get("wheel").set_text("B");
  EXPECT_TRUE(stage.take_changed());
}

// A stage over the objects that `json` lays out, showing its view 1, for the tests of what is in
// reach; their hotspots lead somewhere and do nothing.
struct ReachStage {
  explicit ReachStage(std::string_view json) : stage(laid_out(json)) { stage.root().show(1); }
  static Layout laid_out(std::string_view json) {
    Layout layout;
    layout.add_text(json, "fixture");
    return layout;
  }
  Stage stage;
};

const Object::Handler nothing = [](Object&) {};

TEST(ObjectsByName, AreTheShownViewsOwnAndNotANestedClips) {
  ReachStage shown(R"({"labels": {}, "objects": [
    {"kind": "text", "name": "sign", "views": [1], "box": [0, 0, 10, 10], "text": "first"},
    {"kind": "clip", "name": "box", "views": [[1, 3]], "box": [0, 0, 10, 10], "objects": [
      {"kind": "text", "name": "inner", "views": [1], "box": [0, 0, 10, 10]}]},
    {"kind": "text", "name": "sign", "views": [[2, 3]], "box": [0, 0, 10, 10], "text": "later"},
    {"kind": "text", "name": "sign", "views": [3], "box": [0, 0, 10, 10], "text": "over"},
    {"kind": "picture", "name": "floor", "views": [2, 3, 4], "box": [0, 0, 10, 10]}]})");
  Clip& root = shown.stage.root();
  EXPECT_EQ(root.get("sign").text(), "first");
  // A clip's objects are found through the clip, not from the root.
  EXPECT_EQ(root.find("inner"), nullptr);
  EXPECT_EQ(root.get_clip("box").get("inner").name(), "inner");
  root.show(2);
  EXPECT_EQ(root.get("sign").text(), "later");
  root.show(3);
  EXPECT_EQ(root.get("sign").text(), "later");  // the lowest of that name
  // View 4 lies past the runs of the signs and of the box, so the lookups give null.
  root.show(4);
  EXPECT_EQ(root.find("sign"), nullptr);
  EXPECT_EQ(root.find_clip("box"), nullptr);
}

TEST(PicturesInReach, AreWhatTheShownHotspotsMayLeadToAsWritten) {
  ReachStage reach(R"({"objects": [
    {"kind": "picture", "name": "bg", "views": [1], "box": [0, 0, 10, 10], "picture": "one.webp"},
    {"kind": "picture", "name": "bg", "views": [2], "box": [0, 0, 10, 10], "picture": "two.webp"},
    {"kind": "picture", "name": "bg", "views": [3], "box": [0, 0, 10, 10], "picture": "three.webp"},
    {"kind": "picture", "name": "mask", "views": [2, 3], "box": [0, 0, 10, 10], "picture": "mask.webp", "visible": false},
    {"kind": "picture", "name": "lamp", "views": [3], "box": [0, 0, 10, 10], "picture": "lit.webp", "visible": false, "when": ["ilamp_01"]},
    {"kind": "clip", "name": "box", "views": [2, 3], "box": [0, 0, 10, 10], "objects": [
      {"kind": "picture", "name": "lid", "views": [1], "box": [0, 0, 10, 10], "picture": "shut.webp"},
      {"kind": "picture", "name": "lid", "views": [2], "box": [0, 0, 10, 10], "picture": "open.webp"}]},
    {"kind": "clip", "name": "dial", "views": [1], "box": [0, 0, 10, 10], "objects": [
      {"kind": "picture", "name": "face", "views": [4], "box": [0, 0, 10, 10], "picture": "four.webp"}]},
    {"kind": "button", "name": "near", "views": [1], "box": [0, 0, 10, 10]},
    {"kind": "button", "name": "far", "views": [1], "box": [0, 0, 10, 10], "layer": 1},
    {"kind": "button", "name": "off", "views": [1], "box": [0, 0, 10, 10]}]})");
  Stage& stage = reach.stage;
  stage.root().get("near").on_click(nothing, {{"", 2}, {"", 3}});
  stage.root().get("far").on_click(nothing, {{"", 3}, {"dial", 4}, {"nowhere", 1}});
  stage.root().get("off").on_click(nothing, {{"", 9}});
  stage.root().get("off").set_visible(false);
  // The topmost button, "far", comes first: view 3 gives "three", "lit" and "shut", then the
  // dial's view 4 gives "four". "near" adds "two". The hidden lamp counts because it has a "when",
  // the hidden mask does not. The box would start on its view 1, so "open" is left out. A clip
  // that is not there and a hidden button add nothing.
  EXPECT_THAT(stage.pictures_in_reach(),
              ElementsAre("three.webp", "lit.webp", "shut.webp", "four.webp", "two.webp"));

  // A picture in a clip stands where the clip stands now.
  stage.root().get("dial").set_x(105);
  const std::vector<InReach> places = stage.in_reach();
  // The checks below index up to 4, so a shorter list must end the test here.
  ASSERT_EQ(places.size(), 5);
  EXPECT_EQ(places[3].box.middle.x, 105);
  EXPECT_EQ(places[0].box.middle.x, 5);
  // Both buttons lead to view 3, which counts once; the box's clip stands on views 2 and 3.
  EXPECT_EQ(places[0].ways, 1);
  EXPECT_EQ(places[2].ways, 2);
  EXPECT_EQ(places[4].ways, 1);
  // Each way's lowest picture is its backdrop, which the overlays above it need.
  std::vector<bool> backdrops;
  for (const InReach& each : places) backdrops.push_back(each.backdrop);
  EXPECT_THAT(backdrops, ElementsAre(true, false, false, true, true));
}

TEST(PicturesInReach, ListAWayAsideAfterEveryOther) {
  ReachStage reach(R"({"objects": [
    {"kind": "picture", "name": "bg", "views": [2], "box": [0, 0, 10, 10], "picture": "two.webp"},
    {"kind": "picture", "name": "bg", "views": [3], "box": [0, 0, 10, 10], "picture": "menu.webp"},
    {"kind": "picture", "name": "bg", "views": [4], "box": [0, 0, 10, 10], "picture": "four.webp"},
    {"kind": "button", "name": "door", "views": [1], "box": [0, 0, 10, 10]},
    {"kind": "button", "name": "home", "views": [1], "box": [0, 0, 10, 10], "layer": 1}]})");
  Stage& stage = reach.stage;
  // The topmost hotspot's way aside comes after the ways of the one beneath it.
  stage.root().get("home").on_click(nothing,
                                    {{.clip = "", .view = 3, .onward = 0, .aside = true}, {"", 4}});
  stage.root().get("door").on_click(nothing, {{"", 2}});
  // In plain order of layer and way, "menu" would come first; being aside moves it behind the
  // lower button's "two" as well.
  EXPECT_THAT(stage.pictures_in_reach(), ElementsAre("four.webp", "two.webp", "menu.webp"));
}

TEST(PicturesInReach, CountOnFromTheViewThatTheTappedObjectsClipShows) {
  ReachStage reach(R"({"objects": [
    {"kind": "clip", "name": "slides", "views": [1], "box": [0, 0, 10, 10], "objects": [
      {"kind": "picture", "name": "slide", "views": [1], "box": [0, 0, 10, 10], "picture": "one.webp"},
      {"kind": "picture", "name": "slide", "views": [2], "box": [0, 0, 10, 10], "picture": "two.webp"},
      {"kind": "picture", "name": "slide", "views": [3], "box": [0, 0, 10, 10], "picture": "three.webp"},
      {"kind": "button", "name": "on", "views": [[1, 3]], "box": [0, 0, 10, 10]}]}]})");
  Stage& stage = reach.stage;
  Clip& slides = *stage.root().get("slides").as_clip();
  slides.show(2);
  // The steps count from view 2 of the clip that holds the button, so they lead to 3 and 1, listed
  // in the order of the ways.
  slides.get("on").on_click(nothing, {views_onward(1), views_onward(-1)});
  EXPECT_THAT(stage.pictures_in_reach(), ElementsAre("three.webp", "one.webp"));
}

}  // namespace
}  // namespace latchkey
