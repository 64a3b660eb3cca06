// Handlers are written once, when a room is made, as Steps that run on every tap.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <utility>

#include "rooms/common/sounds.h"
#include "runtime/object.h"

namespace latchkey {

class Scene;

// Something that is tested each time its step runs: a flag of the room's state, or a function.
class Condition {
 public:
  Condition(const bool& flag);
  // `!flag` or `a && b` would be worked out once and for all; use unless() or nest when().
  Condition(const bool&&) = delete;
  template <std::predicate Test>
  Condition(Test test) : test_([test](const Scene&) { return test(); }) {}
  template <std::predicate<const Scene&> Test>
  Condition(Test test) : test_(std::move(test)) {}

  [[nodiscard]] bool holds(const Scene& scene) const { return test_(scene); }

 private:
  std::function<bool(const Scene&)> test_;
};

// A sound, a screen's number, a function, or several of them in braces: {sndOpenbox, 368}.
//
// A step that when() guards may decline to run, which is where otherwise() takes over.
class [[nodiscard]] Step {
 public:
  // Does nothing.
  Step();
  Step(Sound sound);
  Step(int screen);
  Step(bool) = delete;
  Step(std::initializer_list<Step> steps);
  template <std::invocable Action>
  Step(Action action) : Step([action](Scene&) { action(); }) {}
  template <std::invocable<Scene&> Action>
  Step(Action action)
      : attempt_([action](Scene& scene) {
          action(scene);
          return true;
        }) {}

  Step otherwise(Step fallback) const;
  Step or_when(Condition condition, Step step) const;

  // False if it declined.
  bool run(Scene& scene) const { return attempt_(scene); }
  // The views that it may show. A screen's number and a close-up tell theirs, and so does a step
  // made of them; a function tells none unless leads_to() gives it some.
  [[nodiscard]] const Reach& reach() const { return reach_; }

 private:
  friend Step when(Condition condition, Step step);
  friend Step leads_to(const Reach& reach, Step step);

  void reach_too(const Reach& more);

  std::function<bool(Scene&)> attempt_;
  Reach reach_;
};

Step when(Condition condition, Step step);
Step unless(Condition condition, Step step);

// For a function that chooses what it shows: names the views that it may show.
Step leads_to(const Reach& reach, Step step);
Step leads_to(std::initializer_list<int> screens, Step step);

}  // namespace latchkey
