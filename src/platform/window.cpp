#include "platform/window.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <utility>

#include "platform/images.h"
#include "platform/viewport.h"

namespace latchkey {
namespace {

// Most of the desktop, however large or dense its screen.
PixelSize first_size() {
  constexpr double kShareOfDesktop = 0.9;
  double scale = 1;
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    scale = kShareOfDesktop * Viewport({desktop.w, desktop.h}).scale();
  }
  const int height = static_cast<int>(kStageHeight * scale);
  return {height * kStageWidth / kStageHeight, height};
}

SDL_Window* open_window() {
  const PixelSize size = first_size();
  return checked(
      SDL_CreateWindow("Latchkey", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                       size.height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
      "open a window");
}

}  // namespace

Window::Video::Video() {
#ifdef __GLIBC__
  // A picture is megabytes. Left to itself, the allocator soon keeps such blocks in its heap once
  // freed, and the game holds a third more memory than it uses; mapped, they go back at once. So
  // do the files read, the icons and the texts of an eighth of a megabyte or more: kept in the
  // heap, they left holes among what stays there, and clicked through every level the heap grew
  // from 13 to 22 MB, a third of it free.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
  // A finger and a mouse each speak only for themselves.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef __LINUX__
  const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
  // Left to choose, SDL falls back on a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
  // Chosen by the bench: under Mesa, OpenGL took a third longer than the software renderer to a
  // tap in windows up to 1920 x 1080, and 564 MB where the target is 120. X11 shows the software
  // renderer's frames without loading GL at all.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (!wayland) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#endif
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw_sdl_error("open a display");
  SDL_StopTextInput();
}

Window::Window(const std::string& icon_path)
    : window_(open_window()),
      renderer_(checked(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC),
                        "draw in the window")),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
  SDL_SetWindowMinimumSize(window_.get(), kStageWidth / 3, kStageHeight / 3);
#ifdef __EMSCRIPTEN__
  // A page's icon is the one that its manifest names; the splash need not wait for this one.
  static_cast<void>(icon_path);
#else
  SDL_SetWindowIcon(window_.get(), load_image(icon_path).get());
#endif
  SDL_ShowWindow(window_.get());
}

Point Window::mouse_to_stage(int x, int y) const {
  PixelSize points;
  SDL_GetWindowSize(window_.get(), &points.width, &points.height);
  return finger_to_stage(static_cast<double>(x) / points.width,
                         static_cast<double>(y) / points.height);
}

Point Window::finger_to_stage(double x, double y) const {
  PixelSize pixels;
  SDL_GetRendererOutputSize(renderer_.get(), &pixels.width, &pixels.height);
  return Viewport(pixels).to_stage({x * pixels.width, y * pixels.height});
}

void Window::handle_key(const SDL_KeyboardEvent& key) {
  const bool alt_enter = key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT) != 0;
  if (key.repeat || (key.keysym.sym != SDLK_F11 && !alt_enter)) return;
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::show_hand(bool hand) {
  if (std::exchange(hand_shown_, hand) == hand) return;
  SDL_SetCursor(hand ? hand_.get() : SDL_GetDefaultCursor());
}

}  // namespace latchkey
