// What a player could see of the stage, or reach on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/stage.h"

namespace latchkey {

// What has been played and opened over some stretch of a replay.
struct Effects {
  std::vector<std::string> sounds;
  std::vector<std::string> pages;
};

// The topmost visible object of this name, at any depth; null if there is none.
[[nodiscard]] Object* find_shown(const Stage& stage, std::string_view name);
// A point at which the hit test gives an object of this name.
[[nodiscard]] std::optional<Point> find_tap(const Stage& stage, std::string_view name);

// The examine view's number, 0 while it is hidden.
[[nodiscard]] int closeup(const Stage& stage);
[[nodiscard]] std::vector<std::string> held_items(const Stage& stage);
[[nodiscard]] double slot_alpha(const Stage& stage, int slot);

// What `state` prints.
[[nodiscard]] std::string state_json(const Stage& stage, const Effects& effects);

}  // namespace latchkey
