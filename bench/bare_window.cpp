// The floor of a launch: the least that shows one picture, decoded as the game decodes, in a window
// of the size given, on the renderer that SDL chooses as it does for the game.
// Usage: bench-bare-window PICTURE WIDTH HEIGHT
#include <cstdlib>
#include <string>

#include "bench/floor.h"

int main(int argc, char** argv) {
  if (argc != 4 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, std::stoi(argv[2]), std::stoi(argv[3]), 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  SDL_Texture* picture = latchkey::floor::load_view(renderer, argv[1]);
  const bool shown = latchkey::floor::show(renderer, picture, nullptr);
  SDL_Quit();
  return shown ? EXIT_SUCCESS : EXIT_FAILURE;
}
