/*
 * Turns SDL's mouse and finger events into presses and releases on the stage. handle() converts
 * the position and passes it to touch(), which drops what other sources send while one holds;
 * cancel() ends the hold without a release.
 */
#include "platform/pointer.h"

#include <limits>

namespace latchkey {
namespace {

constexpr SDL_FingerID kMouse = std::numeric_limits<SDL_FingerID>::min();

}  // namespace

void Pointer::handle(const SDL_Event& event) {
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    touch(kMouse, event.type == SDL_MOUSEBUTTONDOWN,
          window_.mouse_to_stage(event.button.x, event.button.y));
  } else if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP) {
    // A laptop's touchpad reports its fingers too, beside the mouse that it moves.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    touch(event.tfinger.fingerId, event.type == SDL_FINGERDOWN,
          window_.finger_to_stage(event.tfinger.x, event.tfinger.y));
  }
}

// While nothing holds, value_or yields the source itself, so a release after cancel() still
// reaches the stage.
void Pointer::touch(SDL_FingerID source, bool down, Point point) {
  if (held_by_.value_or(source) != source) return;
  if (down) {
    held_by_ = source;
    stage_.press(point);
  } else {
    held_by_.reset();
    stage_.release(point);
  }
}

void Pointer::cancel() {
  held_by_.reset();
  stage_.cancel_press();
}

// Runs at each pass of the loop, since the stage may change under a resting mouse.
void Pointer::update_cursor() {
  int x = 0;
  int y = 0;
  SDL_GetMouseState(&x, &y);
  const Object* under = stage_.hit_test(window_.mouse_to_stage(x, y));
  window_.show_hand(under && under->has_handler());
}

}  // namespace latchkey
