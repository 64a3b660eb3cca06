// The least that a frame of one new picture costs, done as the game does it but without its code:
// libwebp decodes straight into the texture's format, and the picture is copied scaled, as the
// game scales it, onto a cleared frame.
#pragma once

#include <SDL.h>
#include <webp/decode.h>

#include <cstdint>

namespace latchkey::floor {

// Null if the file is not a whole opaque WebP picture.
inline SDL_Texture* load_view(SDL_Renderer* renderer, const char* path) {
  std::size_t size = 0;
  auto* file = static_cast<std::uint8_t*>(SDL_LoadFile(path, &size));
  int width = 0;
  int height = 0;
  SDL_Texture* texture = nullptr;
  if (file && WebPGetInfo(file, size, &width, &height)) {
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    auto* pixels = static_cast<std::uint8_t*>(image->pixels);
    if (WebPDecodeBGRAInto(file, size, pixels, std::size_t{1} * image->pitch * height,
                           image->pitch)) {
      texture = SDL_CreateTextureFromSurface(renderer, image);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    SDL_FreeSurface(image);
  }
  SDL_free(file);
  return texture;
}

// Draws the picture into `box`, or over the whole frame if it is null, and presents it.
inline bool show(SDL_Renderer* renderer, SDL_Texture* picture, const SDL_Rect* box) {
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  if (!picture || SDL_RenderCopy(renderer, picture, nullptr, box) != 0) return false;
  SDL_RenderPresent(renderer);
  return true;
}

}  // namespace latchkey::floor
