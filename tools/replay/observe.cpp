/*
 * Reads the stage as a player would meet it, from the list of shown objects, which runs from the
 * bottom to the top. `find_tap` and `state_json` both rely on `reach`, which accepts a point only
 * if the hit test gives the target itself, so an object that is wholly covered does not count as
 * reachable. Nothing here changes the stage.
 */
#include "replay/observe.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace latchkey {
namespace {

using Json = nlohmann::ordered_json;

// Tries the middle first, then ever finer grids over the hit area.
std::optional<Point> reach(const Shown& target, const std::vector<Shown>& shown) {
  // The grids have 1, 3, 9, 27 and 81 cells a side, so an unreachable target costs up to 7381 hit
  // tests. A gap finer than the last grid can be missed.
  constexpr int kFinestGrid = 81;
  if (!target.takes_taps) return std::nullopt;
  const Area stage = Area::of({0, 0, kStageWidth, kStageHeight});
  for (int cells = 1; cells <= kFinestGrid; cells *= 3) {
    const auto offset = [cells](int cell, double side) {
      // Gives the middle of a cell, measured from the middle of the area: three cells over a side
      // of 90 give -30, 0 and 30.
      return ((cell + 0.5) / cells - 0.5) * side;
    };
    for (int row = 0; row < cells; ++row) {
      for (int column = 0; column < cells; ++column) {
        const Point point =
            target.hit.at({offset(column, target.hit.width), offset(row, target.hit.height)});
        // A hit area may hang over the edge of the stage, where no tap can land.
        if (stage.contains(point) && hit_test(shown, point) == target.object) return point;
      }
    }
  }
  return std::nullopt;
}

Json whole_box(const Rect& box) {
  return {std::lround(box.left), std::lround(box.top), std::lround(box.width),
          std::lround(box.height)};
}

Json slot_alphas(const Stage& stage) {
  Json alphas = Json::array();
  for (int slot = 1; slot <= ObjectLayout::kSlots; ++slot) {
    const double alpha = slot_alpha(stage, slot);
    // Whole values are written as integers, so a slot shows 1 and not 1.0, while 0.5 stays as it
    // is.
    alphas.push_back(alpha == std::floor(alpha) ? Json(std::lround(alpha)) : Json(alpha));
  }
  return alphas;
}

}  // namespace

Object* find_shown(const Stage& stage, std::string_view name) {
  Object* topmost = nullptr;
  for (const Shown& shown : stage.shown()) {
    // Later entries lie higher, so the last match wins.
    if (shown.object->name() == name) topmost = shown.object;
  }
  return topmost;
}

std::optional<Point> find_tap(const Stage& stage, std::string_view name) {
  const auto shown = stage.shown();
  for (auto top = shown.rbegin(); top != shown.rend(); ++top) {
    if (top->object->name() != name) continue;
    // If the topmost object of this name is covered, the search goes on to lower ones that share
    // the name.
    if (const auto point = reach(*top, shown)) return point;
  }
  return std::nullopt;
}

int closeup(const Stage& stage) {
  const Clip* examine = stage.root().find_clip("examine_mc");
  return examine && examine->visible() ? examine->view() : 0;
}

std::vector<std::string> held_items(const Stage& stage) {
  std::vector<std::string> held;
  for (const Shown& shown : stage.shown()) {
    if (shown.object->layout().slot != 0) held.push_back(shown.object->name());
  }
  return held;
}

double slot_alpha(const Stage& stage, int slot) {
  const Object* place = stage.root().find("invplace_btn" + std::to_string(slot));
  // A screen without this place reports 1, the same as a fully opaque one.
  return place ? place->alpha() : 1;
}

std::string state_json(const Stage& stage, const Effects& effects) {
  Json targets = Json::object();
  Json texts = Json::object();
  const auto shown = stage.shown();
  for (const Shown& item : shown) {
    const Object& object = *item.object;
    if (object.name().empty()) continue;
    if (object.has_handler() && reach(item, shown)) {
      // When several reachable objects share a name, the topmost overwrites the others.
      targets[object.name()] = whole_box(item.hit.bounds());
    }
    if (object.layout().kind == Kind::kText) texts[object.name()] = object.text();
  }
  return Json{{"screen", stage.root().view()}, {"closeup", closeup(stage)},   {"targets", targets},
              {"held", held_items(stage)},     {"slots", slot_alphas(stage)}, {"texts", texts},
              {"sounds", effects.sounds},      {"pages", effects.pages}}
      .dump();
}

}  // namespace latchkey
