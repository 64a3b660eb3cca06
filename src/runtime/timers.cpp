/*
 * Runs countdown timers against a time that callers supply. advance_to() picks the earliest due
 * tick, sets now_ to that moment and hands the timer to tick(), until nothing more is due by the
 * given time. A handler that starts a timer therefore measures from its own tick, not from the end
 * of the jump.
 */
#include "runtime/timers.h"

#include <algorithm>
#include <utility>

namespace latchkey {

Timers::Id Timers::start(std::chrono::milliseconds period, int ticks, Handler on_tick,
                         Handler on_complete) {
  // A period of 10 ms is 10,000 microseconds and is raised to 16,666.
  const Time step = std::max<Time>(period, kFrame);
  const Id id{++started_};
  timers_.push_back({id, step, now_ + step, ticks, std::move(on_tick), std::move(on_complete)});
  return id;
}

void Timers::stop(Id id) {
  std::erase_if(timers_, [id](const Timer& timer) { return timer.id == id; });
}

std::optional<Timers::Time> Timers::next_tick() const {
  if (timers_.empty()) return std::nullopt;
  return std::min_element(timers_.begin(), timers_.end(),
                          [](const Timer& a, const Timer& b) { return a.due < b.due; })
      ->due;
}

void Timers::advance_to(Time time) {
  for (auto due = next_tick(); due && *due <= time; due = next_tick()) {
    now_ = *due;
    tick(*std::find_if(timers_.begin(), timers_.end(),
                       [this](const Timer& timer) { return timer.due == now_; }));
  }
  now_ = std::max(now_, time);
}

void Timers::tick(Timer& timer) {
  timer.due += timer.period;
  --timer.ticks_left;
  const Timer ticked = timer;  // a handler may remove the original
  if (ticked.on_tick) ticked.on_tick();

  // Looked up by id because on_tick may have started timers, and a push_back can move the vector's
  // contents and leave the reference dangling.
  const bool stopped = std::none_of(timers_.begin(), timers_.end(),
                                    [&](const Timer& timer) { return timer.id == ticked.id; });
  if (stopped || ticked.ticks_left > 0) return;
  stop(ticked.id);
  if (ticked.on_complete) ticked.on_complete();
}

}  // namespace latchkey
