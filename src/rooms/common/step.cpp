#include "rooms/common/step.h"

#include <vector>

#include "rooms/common/scene.h"

namespace latchkey {

Condition::Condition(const bool& flag) : Condition([&flag] { return flag; }) {}

Step::Step() : Step([] {}) {}

Step::Step(Sound sound) : Step([sound](Scene& scene) { scene.play(sound); }) {}

Step::Step(int screen) : Step([screen](Scene& scene) { scene.show(screen); }) {}

Step::Step(std::initializer_list<Step> steps)
    : Step([sequence = std::vector(steps)](Scene& scene) {
        for (const Step& step : sequence) step.run(scene);
      }) {}

Step Step::otherwise(Step fallback) const {
  Step choice;
  choice.attempt_ = [first = *this, fallback = std::move(fallback)](Scene& scene) {
    return first.run(scene) || fallback.run(scene);
  };
  return choice;
}

Step Step::or_when(Condition condition, Step step) const {
  return otherwise(when(std::move(condition), std::move(step)));
}

Step when(Condition condition, Step step) {
  Step guarded;
  guarded.attempt_ = [condition = std::move(condition), step = std::move(step)](Scene& scene) {
    return condition.holds(scene) && step.run(scene);
  };
  return guarded;
}

Step unless(Condition condition, Step step) {
  return when(
      [condition = std::move(condition)](const Scene& scene) { return !condition.holds(scene); },
      std::move(step));
}

}  // namespace latchkey
