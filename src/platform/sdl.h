// Ownership of SDL's handles, and its errors as exceptions.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/file_error.h"
#include "runtime/regular_file.h"

namespace latchkey {

template <auto release>
struct Releaser {
  void operator()(auto* handle) const { release(handle); }
};

template <typename T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using SdlString = Handle<char, SDL_free>;

[[noreturn]] inline void throw_sdl_error(const std::string& action) {
  throw std::runtime_error("cannot " + action + ": " + SDL_GetError());
}

template <typename T>
T* checked(T* made, const char* action) {
  if (!made) throw_sdl_error(action);
  return made;
}

// Its textures are then in the program's own memory, not a device's.
inline bool is_software(SDL_Renderer& renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

inline Surface opaque_surface(int width, int height) {
  return Surface(
      checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
              "make a surface"));
}

// A regular file for those of SDL's readers that read as they go. They close it. Throws a
// FileError.
inline SDL_RWops* open_sdl_file(const std::string& path) {
  File file = open_regular_file(path);
  SDL_RWops* stream = SDL_RWFromFP(file.get(), SDL_TRUE);
  if (!stream) throw FileError(path, SDL_GetError());
  static_cast<void>(file.release());  // the stream closes it
  return stream;
}

}  // namespace latchkey
