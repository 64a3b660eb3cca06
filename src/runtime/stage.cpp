#include "runtime/stage.h"

#include <algorithm>
#include <utility>

namespace latchkey {
namespace {

// Where an area written inside `clip` lies on the stage.
Area on_stage(Area area, const Clip& clip) {
  for (const Clip* around = &clip; around->parent(); around = around->parent()) {
    area = carry(area, around->layout().box, around->area());
  }
  return area;
}

// What a clip hands down to its objects.
struct Inherited {
  double alpha = 1;
  Colour tint = kWhite;
  bool mouse_enabled = true;
};

void collect(const Clip& clip, const Inherited& above, std::vector<Shown>& shown) {
  for (const auto& owned : clip.objects()) {
    Object* object = owned.get();
    if (!object->visible()) continue;
    const ObjectLayout& layout = object->layout();
    const Inherited own{above.alpha * object->alpha(),
                        object->tinted() ? object->tint() : above.tint,
                        above.mouse_enabled && object->mouse_enabled()};
    shown.push_back({.object = object,
                     .box = on_stage(object->area(), clip),
                     .hit = on_stage(carry(Area::of(layout.hit), layout.box, object->area()), clip),
                     .alpha = own.alpha,
                     .tint = own.tint,
                     .takes_taps = layout.solid && own.mouse_enabled});
    if (const Clip* nested = object->as_clip()) collect(*nested, own, shown);
  }
}

// As hit_test(shown(), point) finds it, from the top down and without listing all that is shown,
// since this runs twice in every tap.
Object* topmost_at(const Clip& clip, bool mouse_enabled, Point point) {
  const auto objects = clip.objects();
  for (auto each = objects.rbegin(); each != objects.rend(); ++each) {
    Object* object = each->get();
    if (!object->visible()) continue;
    const bool enabled = mouse_enabled && object->mouse_enabled();
    // What a clip holds is drawn over it.
    if (const Clip* nested = object->as_clip()) {
      if (Object* found = topmost_at(*nested, enabled, point)) return found;
    }
    const ObjectLayout& layout = object->layout();
    if (enabled && layout.solid &&
        on_stage(carry(Area::of(layout.hit), layout.box, object->area()), clip).contains(point)) {
      return object;
    }
  }
  return nullptr;
}

InReach* find_picture(std::vector<InReach>& pictures, const std::string& picture) {
  const auto found = std::find_if(pictures.begin(), pictures.end(),
                                  [&](const InReach& each) { return each.picture == picture; });
  return found == pictures.end() ? nullptr : &*found;
}

// What a view shows as it is first entered; a clip within it starts on its first view. `place` is
// where the clip's box stands on the stage.
void add_pictures(const ObjectLayout& clip, int view, const Area& place,
                  std::vector<InReach>& pictures) {
  for (const unsigned index : clip.objects_on(view)) {
    const ObjectLayout* object = &clip.objects[index];
    const bool by_flags = !object->when.empty() || !object->unless.empty();
    if ((!object->visible || object->alpha == 0) && !by_flags) continue;
    const Rect& box = object->box;
    const Area area =
        carry({box.middle(), box.width, box.height, object->rotation}, clip.box, place);
    if (!object->picture.empty() && !find_picture(pictures, object->picture)) {
      pictures.push_back({object->picture, area});
    }
    if (object->kind == Kind::kClip) add_pictures(*object, 1, area, pictures);
  }
}

// At any depth, shown or not.
const Clip* clip_named(const Clip& clip, const std::string& name) {
  for (const auto& object : clip.objects()) {
    const Clip* nested = object->as_clip();
    if (!nested) continue;
    if (object->name() == name) return nested;
    if (const Clip* found = clip_named(*nested, name)) return found;
  }
  return nullptr;
}

// Runs a copy, because a handler may replace itself.
void run(const Object::Handler& handler, Object& object) {
  if (const Object::Handler copy = handler) copy(object);
}

// Indexed before the root clip is made from it, so that nothing made on the way finds the index
// empty.
Layout finished(Layout layout) {
  layout.finish();
  return layout;
}

}  // namespace

Stage::Stage(Layout layout)
    : layout_(finished(std::move(layout))), root_(layout_.root(), *this, nullptr) {}

void Stage::define_clip(std::string name, Clip::Script set_up) {
  clip_set_ups_.insert_or_assign(std::move(name), std::move(set_up));
}

std::vector<Shown> Stage::shown() const {
  std::vector<Shown> shown;
  collect(root_, {}, shown);
  return shown;
}

Object* Stage::hit_test(Point point) const { return topmost_at(root_, true, point); }

std::vector<std::string> Stage::pictures_in_reach() const {
  std::vector<std::string> pictures;
  for (InReach& each : in_reach()) pictures.push_back(std::move(each.picture));
  return pictures;
}

std::vector<InReach> Stage::in_reach() const {
  const std::vector<Shown> on_show = shown();
  std::vector<InReach> pictures;
  std::vector<std::pair<const Clip*, int>> screens;
  const auto add_way = [&](const Shown& from, const Destination& destination) {
    const Clip* clip = destination.onward != 0    ? from.object->parent()
                       : destination.clip.empty() ? &root_
                                                  : clip_named(root_, destination.clip);
    if (!clip) return;
    const int view = destination.onward != 0 ? clip->view() + destination.onward : destination.view;
    // Another hotspot's way to the same screen shows nothing more.
    if (std::find(screens.begin(), screens.end(), std::pair{clip, view}) != screens.end()) return;
    screens.emplace_back(clip, view);
    const Area place = clip->parent() ? on_stage(clip->area(), *clip->parent()) : clip->area();
    std::vector<InReach> way;
    add_pictures(clip->layout(), view, place, way);
    if (!way.empty()) way.front().backdrop = true;
    for (InReach& each : way) {
      if (InReach* listed = find_picture(pictures, each.picture)) {
        ++listed->ways;
        listed->backdrop = listed->backdrop || each.backdrop;
      } else {
        pictures.push_back(std::move(each));
      }
    }
  };
  for (const bool aside : {false, true}) {
    for (auto top = on_show.rbegin(); top != on_show.rend(); ++top) {
      if (!top->takes_taps) continue;
      for (const Destination& destination : top->object->reach()) {
        if (destination.aside == aside) add_way(*top, destination);
      }
    }
  }
  return pictures;
}

void Stage::press(Point point) {
  retired_.clear();
  pressed_ = hit_test(point);
  if (pressed_) run(pressed_->press_, *pressed_);
}

void Stage::release(Point point) {
  Object* pressed = std::exchange(pressed_, nullptr);
  if (pressed && pressed == hit_test(point)) run(pressed->click_, *pressed);
}

bool Stage::take_changed() { return std::exchange(changed_, false); }

Object* hit_test(const std::vector<Shown>& shown, Point point) {
  for (auto top = shown.rbegin(); top != shown.rend(); ++top) {
    if (top->takes_taps && top->hit.contains(point)) return top->object;
  }
  return nullptr;
}

}  // namespace latchkey
