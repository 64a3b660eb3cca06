#pragma once

#include <SDL.h>

#include <optional>

#include "platform/window.h"
#include "runtime/stage.h"

namespace latchkey {

// Makes presses and releases of the left mouse button and the fingers. Whichever goes down first
// has the stage to itself until it lifts.
class Pointer {
 public:
  Pointer(Window& window, Stage& stage) : window_(window), stage_(stage) {}

  // Ignores other kinds of event.
  void handle(const SDL_Event& event);
  // Forgets a press whose release may never come.
  void cancel();
  // The cursor is a hand over an object that has a handler.
  void update_cursor();

 private:
  void touch(SDL_FingerID source, bool down, Point point);

  Window& window_;
  Stage& stage_;
  std::optional<SDL_FingerID> held_by_;
};

}  // namespace latchkey
