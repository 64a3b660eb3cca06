#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace latchkey {

// The game's timers. They read no clock: the event loop, or a replay, tells them the time.
class Timers {
 public:
  // Counted from the launch.
  using Time = std::chrono::microseconds;
  using Handler = std::function<void()>;
  // Id{} names no timer.
  enum class Id : unsigned {};

  // However short its period, a timer ticks at most once a frame.
  static constexpr Time kFrame{1'000'000 / 60};

  // Ticks `ticks` times (at least once), a period apart, and completes straight after the last
  // tick. Handlers may start and stop any timer, their own too.
  Id start(std::chrono::milliseconds period, int ticks, Handler on_tick, Handler on_complete = {});
  // The timer neither ticks nor completes any more. Does nothing if it has already ended.
  void stop(Id id);

  [[nodiscard]] Time now() const { return now_; }
  [[nodiscard]] std::optional<Time> next_tick() const;
  // Runs every tick that is due by then, in order.
  void advance_to(Time time);

 private:
  struct Timer {
    Id id;
    Time period;
    Time due;
    int ticks_left;
    Handler on_tick;
    Handler on_complete;
  };

  void tick(Timer& timer);

  Time now_{};
  unsigned started_ = 0;
  std::vector<Timer> timers_;
};

}  // namespace latchkey
