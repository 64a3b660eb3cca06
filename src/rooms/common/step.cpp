/*
 * Builds steps out of smaller ones. A step has an attempt, whose result tells whether it ran or
 * declined, and a reach, the destinations that it may lead to. Combining steps joins their reaches
 * too, so the reach is known without running anything.
 */
#include "rooms/common/step.h"

#include <algorithm>
#include <vector>

#include "rooms/common/scene.h"

namespace latchkey {

// Keeps a reference, so the flag is read each time the condition is tested and must outlive it.
Condition::Condition(const bool& flag) : Condition([&flag] { return flag; }) {}

Step::Step() : Step([] {}) {}

Step::Step(Sound sound) : Step([sound](Scene& scene) { scene.play(sound); }) {}

Step::Step(int screen) : Step([screen](Scene& scene) { scene.show(screen); }) {
  reach_ = {{"", screen}};
}

Step::Step(std::initializer_list<Step> steps)
    : Step([sequence = std::vector(steps)](Scene& scene) {
        // The results are ignored, so a part that declines does not stop those after it.
        for (const Step& step : sequence) step.run(scene);
      }) {
  for (const Step& step : steps) reach_too(step.reach_);
}

Step Step::otherwise(Step fallback) const {
  Step choice;
  choice.reach_ = reach_;
  choice.reach_too(fallback.reach_);
  choice.attempt_ = [first = *this, fallback = std::move(fallback)](Scene& scene) {
    return first.run(scene) || fallback.run(scene);
  };
  return choice;
}

Step Step::or_when(Condition condition, Step step) const {
  return otherwise(when(std::move(condition), std::move(step)));
}

// Joining {5, 7} to {3, 5} gives {3, 5, 7}: the order is kept and nothing is repeated.
void Step::reach_too(const Reach& more) {
  for (const Destination& destination : more) {
    if (std::find(reach_.begin(), reach_.end(), destination) == reach_.end())
      reach_.push_back(destination);
  }
}

Step when(Condition condition, Step step) {
  Step guarded;
  guarded.reach_ = step.reach_;
  guarded.attempt_ = [condition = std::move(condition), step = std::move(step)](Scene& scene) {
    // If the inner step declines, so does the whole, and a fallback outside nested guards still
    // gets its turn.
    return condition.holds(scene) && step.run(scene);
  };
  return guarded;
}

Step unless(Condition condition, Step step) {
  return when(
      [condition = std::move(condition)](const Scene& scene) { return !condition.holds(scene); },
      std::move(step));
}

Step leads_to(const Reach& reach, Step step) {
  step.reach_too(reach);
  return step;
}

Step leads_to(std::initializer_list<int> screens, Step step) {
  Reach reach;
  for (const int screen : screens) reach.push_back({"", screen});
  return leads_to(reach, std::move(step));
}

}  // namespace latchkey
