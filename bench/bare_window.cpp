// The floor of a launch: the least that shows one picture in a window of the game's size.
// Usage: bench-bare-window PICTURE
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

int main(int argc, char** argv) {
  constexpr int kWidth = 1620;
  constexpr int kHeight = 810;
  if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, kWidth, kHeight, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
  if (SDL_RenderCopy(renderer, picture, nullptr, nullptr) != 0) return EXIT_FAILURE;
  SDL_RenderPresent(renderer);
  SDL_Quit();
  return EXIT_SUCCESS;
}
