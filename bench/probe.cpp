// Preloaded into a program, it prints a line for every frame presented and every music started. So
// the game is measured as it ships.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cstdio>

namespace {

template <typename Function>
Function* original(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void tell(const char* event) {
  std::puts(event);
  std::fflush(stdout);
}

}  // namespace

void SDL_RenderPresent(SDL_Renderer* renderer) {
  original<decltype(SDL_RenderPresent)>("SDL_RenderPresent")(renderer);
  tell("frame");
}

int Mix_PlayMusic(Mix_Music* music, int loops) {
  const int status = original<decltype(Mix_PlayMusic)>("Mix_PlayMusic")(music, loops);
  if (status == 0) tell("music");
  return status;
}
