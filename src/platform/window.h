#pragma once

#include <string>

#include "platform/sdl.h"
#include "runtime/geometry.h"

namespace latchkey {

// The game's window and its renderer. Throws if there is no display.
class Window {
 public:
  explicit Window(const std::string& icon_path);

  [[nodiscard]] SDL_Renderer& renderer() const { return *renderer_; }
  // The mouse is measured in points, which on a dense display are larger than pixels.
  [[nodiscard]] Point mouse_to_stage(int x, int y) const;
  // A finger's place is a fraction of the window's sides.
  [[nodiscard]] Point finger_to_stage(double x, double y) const;
  void show_hand(bool hand);
  // F11 and Alt+Enter switch full screen; other keys do nothing.
  void handle_key(const SDL_KeyboardEvent& key);

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
  };

  Video video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  Renderer renderer_;
  Handle<SDL_Cursor, SDL_FreeCursor> hand_;
  bool hand_shown_ = false;
};

}  // namespace latchkey
