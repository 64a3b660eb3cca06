// Preloaded into a program, it prints a line for every frame presented and every music started. So
// the game is measured as it ships.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cstdio>
#include <utility>

namespace {

template <typename Function>
Function* original(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void tell(const char* event) {
  std::puts(event);
  std::fflush(stdout);
}

// The first frame tells its size, so that the floor's window can match it.
void tell_frame(SDL_Renderer* renderer) {
  static bool told = false;
  int width = 0;
  int height = 0;
  if (std::exchange(told, true) || SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
    return tell("frame");
  }
  std::printf("frame %d %d\n", width, height);
  std::fflush(stdout);
}

}  // namespace

void SDL_RenderPresent(SDL_Renderer* renderer) {
  original<decltype(SDL_RenderPresent)>("SDL_RenderPresent")(renderer);
  tell_frame(renderer);
}

int Mix_PlayMusic(Mix_Music* music, int loops) {
  const int status = original<decltype(Mix_PlayMusic)>("Mix_PlayMusic")(music, loops);
  if (status == 0) tell("music");
  return status;
}
