// Preloaded into a program, it prints a line for every frame presented and every music started, and
// times the frames that answer a click. So the game is measured as it ships.
//   frame W H R  the first frame, of that size in pixels, by the renderer of that name
//   frame        any later one that follows no click
//   up           the program has taken a click's release from its queue
//   tap S        a frame presented S seconds after that
//   idle         the program waits for longer than a few milliseconds, after a frame or a click
//   music        a music has started
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// Waits as short as this are a loop's looking in on work that it is doing.
constexpr int kBusyMilliseconds = 2;

std::optional<Clock::time_point> released;
bool active = false;  // since the last "idle"

template <typename Function>
Function* original(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void tell(const char* line) {
  std::puts(line);
  std::fflush(stdout);
}

void note(const SDL_Event* event) {
  if (event && event->type == SDL_MOUSEBUTTONUP) {
    released = Clock::now();
    active = true;
    tell("up");
  }
}

}  // namespace

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static bool first = true;
  original<decltype(SDL_RenderPresent)>("SDL_RenderPresent")(renderer);
  active = true;
  int width = 0;
  int height = 0;
  SDL_RendererInfo info;
  if (std::exchange(first, false) && SDL_GetRendererOutputSize(renderer, &width, &height) == 0 &&
      SDL_GetRendererInfo(renderer, &info) == 0) {
    std::array<char, 64> line{};
    std::snprintf(line.data(), line.size(), "frame %d %d %s", width, height, info.name);
    tell(line.data());
  } else if (released) {
    std::array<char, 32> line{};
    const double seconds = std::chrono::duration<double>(Clock::now() - *released).count();
    std::snprintf(line.data(), line.size(), "tap %.6f", seconds);
    tell(line.data());
    released.reset();
  } else {
    tell("frame");
  }
}

int SDL_PollEvent(SDL_Event* event) {
  const int got = original<decltype(SDL_PollEvent)>("SDL_PollEvent")(event);
  if (got) note(event);
  return got;
}

int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
  if (active && (timeout < 0 || timeout > kBusyMilliseconds)) {
    active = false;
    tell("idle");
  }
  const int got = original<decltype(SDL_WaitEventTimeout)>("SDL_WaitEventTimeout")(event, timeout);
  if (got) note(event);
  return got;
}

int Mix_PlayMusic(Mix_Music* music, int loops) {
  const int status = original<decltype(Mix_PlayMusic)>("Mix_PlayMusic")(music, loops);
  if (status == 0) tell("music");
  return status;
}
