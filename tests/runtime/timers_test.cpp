/*
 * Moves a Timers object to chosen moments, with no real clock, and checks which handlers ran and
 * in which order.
 */
#include "runtime/timers.h"

#include <gtest/gtest.h>

#include <string>

namespace latchkey {
namespace {

using namespace std::chrono_literals;

TEST(TimersTest, AFastTimerTicksOnceAFrameAndThenCompletes) {
  Timers timers;
  int ticks = 0;
  int completed_after = 0;
  timers.start(
      2ms, 30, [&] { ++ticks; }, [&] { completed_after = ticks; });
  timers.advance_to(250ms);
  // At 2 ms apart all 30 ticks would fit into 60 ms; one a frame makes 15 in 250 ms and 30 in 500.
  EXPECT_EQ(ticks, 15);
  timers.advance_to(500ms);
  EXPECT_EQ(completed_after, 30);
  EXPECT_FALSE(timers.next_tick());
}

TEST(TimersTest, AHandlerMayStopItsOwnTimerAndStartAnother) {
  Timers timers;
  std::string log;
  Timers::Id first{};
  const auto hand_over = [&] {
    timers.stop(first);
    timers.start(100ms, 2, [&] { log += "b"; });
    log += "a";
  };
  timers.start(250ms, 1, [&] { log += "c"; });
  first = timers.start(100ms, 1, hand_over, [&] { log += "completed"; });
  timers.advance_to(99ms);
  EXPECT_EQ(log, "");
  timers.advance_to(1s);
  // "a" comes at 100 ms, "b" at 200 and 300, "c" at 250. Stopping the timer in its last tick also
  // drops its completion.
  EXPECT_EQ(log, "abcb");
}

}  // namespace
}  // namespace latchkey
