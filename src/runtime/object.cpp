/*
 * Holds an object's live state, which starts from its layout and is altered through setters. Those
 * that alter its look go through change, which marks the stage for Stage::take_changed. Handlers
 * are only stored here; Stage::press and Stage::release run them.
 */
#include "runtime/object.h"

#include <algorithm>
#include <utility>

#include "runtime/stage.h"

namespace latchkey {

Object::Object(const ObjectLayout& layout, Stage& stage, Clip* parent)
    : layout_(layout),
      stage_(stage),
      parent_(parent),
      area_{layout.box.middle(), layout.box.width, layout.box.height, layout.rotation},
      visible_(layout.visible),
      alpha_(layout.alpha),
      tint_(layout.tint),
      text_(layout.text),
      picture_(layout.picture) {}

template <typename T>
void Object::change(T& property, T value) {
  // Setters clamp or wrap first, so an alpha of 1.5 set over 1 stops here and leaves the stage
  // unmarked.
  if (property == value) return;
  property = std::move(value);
  stage_.changed_ = true;
}

void Object::set_visible(bool visible) { change(visible_, visible); }
void Object::set_alpha(double alpha) { change(alpha_, std::clamp(alpha, 0.0, 1.0)); }
// Bypasses change, since this affects taps and not the look.
void Object::set_mouse_enabled(bool enabled) { mouse_enabled_ = enabled; }
// Both arguments must deduce the same T, hence the optional.
void Object::set_tint(Colour tint) { change(tint_, std::optional(tint)); }
void Object::set_text(std::string text) { change(text_, std::move(text)); }
void Object::set_picture(std::string picture) { change(picture_, std::move(picture)); }
void Object::set_x(double x) { change(area_.middle.x, x); }
void Object::set_y(double y) { change(area_.middle.y, y); }
void Object::set_width(double width) { change(area_.width, std::max(width, 0.0)); }
void Object::set_height(double height) { change(area_.height, std::max(height, 0.0)); }
void Object::set_rotation(double degrees) { change(area_.rotation, wrap_degrees(degrees)); }

void Object::on_click(Handler handler, Reach reach) {
  click_ = std::move(handler);
  // Attaching without a reach clears the previous one.
  reach_ = std::move(reach);
}
void Object::on_press(Handler handler) { press_ = std::move(handler); }

}  // namespace latchkey
