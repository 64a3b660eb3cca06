/*
 * Feeds made-up SDL events to a real SdlPlatform and checks what reaches the game. heard() queues
 * the events, runs the loop to its end and returns a log of presses, clicks, start slices and
 * activations in the order they happened, which each event loop test compares as one string.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/sdl_platform.h"
#include "tests/paths.h"

namespace latchkey {
namespace {

SDL_Event event(Uint32 type) {
  SDL_Event made{};
  made.type = type;
  return made;
}

// In the middle of the window.
SDL_Event finger(Uint32 type, SDL_FingerID id) {
  SDL_Event made = event(type);
  made.tfinger.fingerId = id;
  // Finger positions are fractions of the window, so 0.5 is its middle.
  made.tfinger.x = made.tfinger.y = 0.5;
  return made;
}

SDL_Event window_event(SDL_WindowEventID what) {
  SDL_Event made = event(SDL_WINDOWEVENT);
  made.window.event = what;
  return made;
}

// What a button in the middle of the stage, and the game, hear of these events, with the slices of
// a start that gives the game after `slices` more.
std::string heard(std::vector<SDL_Event> events, int slices = 0) {
  // Both must be set before the platform starts SDL, so that no display is needed.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
  Layout layout;
  layout.add_text(
      R"({"objects": [{"kind": "button", "name": "b", "views": [1], "box": [530, 260, 20, 20]}]})",
      "fixture");
  Stage stage(layout);
  stage.root().show(1);
  std::string log;
  stage.root().get("b").on_press([&](Object&) { log += "press "; });
  stage.root().get("b").on_click([&](Object&) { log += "click "; });

  SdlPlatform platform({assets_dir(), find_folders().fonts});
  SDL_PumpEvents();
  // Drops what opening the window has queued, so that the log comes from the given events alone.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  // Queued last, so that run() returns once the others are handled.
  events.push_back(event(SDL_QUIT));
  for (SDL_Event& next : events) SDL_PushEvent(&next);
  Timers timers;
  // The stage is its own splash screen.
  platform.run(stage, [&]() -> std::optional<SdlPlatform::Game> {
    log += "slice ";
    // With `slices` at 2, two calls return nothing and the third hands over the game, which logs
    // "slice" three times.
    if (slices-- > 0) return std::nullopt;
    return SdlPlatform::Game{stage, timers,
                             [&](bool active) { log += active ? "activate " : "deactivate "; }};
  });
  return log;
}

TEST(EventLoopTest, ASecondFingerDoesNotDisturbTheFirst) {
  // Finger 2 leaves no trace while finger 1 is down. Finger 3 presses again because finger 1 has
  // been lifted by then.
  EXPECT_EQ(heard({finger(SDL_FINGERDOWN, 1), finger(SDL_FINGERDOWN, 2), finger(SDL_FINGERUP, 2),
                   finger(SDL_FINGERUP, 1), finger(SDL_FINGERDOWN, 3)}),
            "slice press click press ");
}

TEST(EventLoopTest, EventsWaitUntilTheStartHasMadeTheGame) {
  EXPECT_EQ(heard({finger(SDL_FINGERDOWN, 1), finger(SDL_FINGERUP, 1)}, 2),
            "slice slice slice press click ");
}

TEST(EventLoopTest, FocusAndLifecycleGiveOneNotificationAndEndAPress) {
  // Two events tell of leaving and two of coming back, yet each pair gives one notification. The
  // finger lifted at the end gives no click, as its press ended on leaving.
  EXPECT_EQ(heard({window_event(SDL_WINDOWEVENT_FOCUS_GAINED), finger(SDL_FINGERDOWN, 1),
                   event(SDL_APP_WILLENTERBACKGROUND), window_event(SDL_WINDOWEVENT_FOCUS_LOST),
                   event(SDL_APP_DIDENTERFOREGROUND), window_event(SDL_WINDOWEVENT_FOCUS_GAINED),
                   finger(SDL_FINGERUP, 1)}),
            "slice activate press deactivate activate ");
}

TEST(BrowserTest, OnlyWebAddressesAreOpened) {
  EXPECT_TRUE(is_web_address("https://example.com/watch?v=1"));
  for (const char* other : {"", "file:///etc/passwd", "--help", "httpsx://example.com"}) {
    EXPECT_FALSE(is_web_address(other)) << other;
  }
}

}  // namespace
}  // namespace latchkey
