// The floor of a launch: the least that shows one picture, decoded as the game decodes, in a window
// of the size given, by the renderer of that name.
// Usage: bench-bare-window PICTURE WIDTH HEIGHT RENDERER
#include <cstdlib>
#include <string>

#include "bench/floor.h"

int main(int argc, char** argv) {
  if (argc != 5) return EXIT_FAILURE;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, argv[4]);
  // The software renderer's frames need no GL to be shown.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, std::stoi(argv[2]), std::stoi(argv[3]), 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  SDL_Texture* picture = latchkey::floor::load_view(renderer, argv[1]);
  const bool shown = latchkey::floor::show(renderer, picture, nullptr);
  SDL_Quit();
  return shown ? EXIT_SUCCESS : EXIT_FAILURE;
}
