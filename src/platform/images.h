// Picture files. Every function here throws a FileError when it fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl.h"

namespace latchkey {

// A picture decoded to be drawn later: either its pixels, or for an opaque WebP picture the
// planes in which it is stored, brightness at full size and colour at half (SDL's IYUV). Those take
// 1.5 bytes a pixel where pixels take 4, and are turned into pixels as the texture is made.
struct Picture {
  Picture() = default;
  Picture(Surface image);  // NOLINT(google-explicit-constructor): pixels are a picture as well

  explicit operator bool() const { return pixels != nullptr || !planes.empty(); }
  [[nodiscard]] bool opaque() const { return !pixels || pixels->format->Amask == 0; }
  [[nodiscard]] std::size_t bytes() const;

  Surface pixels;
  std::vector<std::uint8_t> planes;
  int width = 0;
  int height = 0;
};

// A WebP or PNG picture, ready to be scaled and turned.
[[nodiscard]] Surface load_image(const std::string& path);
// The same scaled to a size.
[[nodiscard]] Surface load_image(const std::string& path, int width, int height);
// The same in as little memory as it can wait in.
[[nodiscard]] Picture load_picture(const std::string& path, int width, int height);

// The bytes that load_picture, or load_image where `planes` is false, will hold for this file at
// this size, or at its own where `width` is 0, as the file's first bytes tell; 0 if they tell
// nothing, so that the failure is met where the picture is decoded.
[[nodiscard]] std::size_t decoded_bytes(const std::string& path, int width, int height,
                                        bool planes);

void save_png(SDL_Surface& image, const std::string& path);

}  // namespace latchkey
