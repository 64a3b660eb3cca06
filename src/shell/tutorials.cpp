/*
 * Builds the two tutorials as rooms whose buttons mostly turn a clip to its next view. The
 * Tutorial base gives the numbered buttons that plain step, and each derived constructor then ties
 * certain buttons to steps that also play a sound, go back or leave the screen. finish() makes the
 * closing step, which records the progress and shows what comes next.
 */
#include "shell/tutorials.h"

#include "runtime/stage.h"

namespace latchkey {
namespace {

Step next_view() {
  // The destination is stated apart from the handler that goes there, so the two have to agree: 1
  // with next_view(), and -1 with previous_view() below. The clip to turn is the parent of the
  // tapped button.
  return leads_to({views_onward(1)}, [](Scene& scene) { scene.tapped().parent()->next_view(); });
}

Step previous_view() {
  return leads_to({views_onward(-1)},
                  [](Scene& scene) { scene.tapped().parent()->previous_view(); });
}

Step show_label(const World& world, const char* label) {
  // The handler keeps the bare pointer, so label has to be a string literal or something that
  // lives as long.
  return leads_to({world.stage.layout().screen(label)},
                  [label](Scene& scene) { scene.world().stage.root().show(label); });
}

class Tutorial : public Room {
 protected:
  explicit Tutorial(const World& world) : Room(world) {
    on("t1_det1", next_view());
    // The patterns take in numbered buttons such as t1_btn2, which the derived classes name again
    // for handlers of their own.
    alias({"t1_btn#", "t1_btn#b"}, "t1_det1");
  }

  // Buttons that do more than silently lead on.
  void on_buttons(std::initializer_list<const char*> buttons, const char* handler,
                  const Step& step) {
    on(handler, step);
    alias(buttons, handler);
  }

  static Step finish(const World& world, Progress& progress, int level, const char* next) {
    // The step holds a reference to progress, which therefore has to outlive the room. For level 1
    // it records tut1 and level2.
    return {sndLap1, [&progress, level] { progress.finish_tutorial(level); },
            show_label(world, next)};
  }
};

class GardenTutorial final : public Tutorial {
 public:
  GardenTutorial(const World& world, Progress& progress) : Tutorial(world) {
    alias("bt1_det1", "t1_det1");
    on_buttons({"t1_btn2", "t1_btn5", "t1_btn12"}, "t1_det2", {sndGetitem, next_view()});
    on_buttons({"t1_btn8"}, "t1_det3", {sndTick, next_view()});
    on_buttons({"t1_btn11b"}, "t1_det3b", {sndBlade, next_view()});
    on_buttons({"t1_btn16"}, "t1_det4", {sndOpendoor, next_view()});
    // Goes straight on to the second tutorial, whose level has just been unlocked.
    on_buttons({"bt1_btn17"}, "ft1_btn17", finish(world, progress, 1, "tut_2"));
  }
};

class PoolTutorial final : public Tutorial {
 public:
  PoolTutorial(const World& world, Progress& progress) : Tutorial(world) {
    on_buttons({"yes_btn"}, "t1_det1y", {sndBtn, next_view()});
    // Skipping does not call finish_tutorial(), so the second tutorial stays due and start(2)
    // shows it again.
    on_buttons({"noskip_btn"}, "t1_det1n", {sndBtn, show_label(world, "level_2b")});

    on_buttons({"t1_btn2", "t1_btn7", "t1_btn13", "t1_btn20"}, "t1_det2",
               {sndGetitem, next_view()});
    on_buttons({"t1_btn6"}, "t1_det6", {sndWater2, next_view()});

    // The player goes to and fro between the knobs and their clue until the box opens (15).
    on_buttons({"t1_btn12"}, "t1_det1b", previous_view());
    on_buttons({"s16_boxbtn#"}, "f16_boxbtns",
               rotation_puzzle(90, sndClick, "s16_knobs", {sndMove1, clip_view("tut2_mc", 15)}));

    on_buttons({"t1_btn18"}, "t1_det3", {sndTick, next_view()});
    on_buttons({"t1_btn19"}, "t1_det4", {sndSpill, next_view()});
    on_buttons({"t1_btn24"}, "t1_det5", {sndOpenfridge, next_view()});
    // Records tut2 and level3, then leaves through the relay, which resets the game before level 3
    // is shown.
    on_buttons({"t1_btn25"}, "t1_detwin", finish(world, progress, 2, "level_3b"));
  }
};

}  // namespace

std::unique_ptr<Room> make_tutorial1(const World& world, Progress& progress) {
  return std::make_unique<GardenTutorial>(world, progress);
}

std::unique_ptr<Room> make_tutorial2(const World& world, Progress& progress) {
  return std::make_unique<PoolTutorial>(world, progress);
}

}  // namespace latchkey
