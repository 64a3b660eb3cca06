#include "platform/images.h"

#include <SDL_image.h>
#include <png.h>

#include <cstdint>

#include "runtime/file_error.h"

namespace latchkey {
namespace {

// PNG goes straight through libpng: SDL_image lets it print its errors, and writes slowly.
struct Png : png_image {
  Png() : png_image{} { version = PNG_IMAGE_VERSION; }
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  ~Png() { png_image_free(this); }
};

Surface load_png(const std::string& path) {
  Png png;
  if (!png_image_begin_read_from_file(&png, path.c_str())) throw FileError(path, png.message);
  png.format = PNG_FORMAT_RGBA;
  Surface image(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(png.width), static_cast<int>(png.height), 32, SDL_PIXELFORMAT_RGBA32));
  if (!image) throw FileError(path, SDL_GetError());
  if (!png_image_finish_read(&png, nullptr, image->pixels, image->pitch, nullptr)) {
    throw FileError(path, png.message);
  }
  return image;
}

Surface load_webp(const std::string& path) {
  const Handle<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(path.c_str(), "rb"));
  if (!file) throw FileError(path, "cannot be opened");
  Surface image(IMG_LoadWEBP_RW(file.get()));
  if (!image) throw FileError(path, "is not a whole WebP picture");
  return image;
}

Surface convert(SDL_Surface& image, SDL_PixelFormatEnum format) {
  return Surface(checked(SDL_ConvertSurfaceFormat(&image, format, 0), "convert a picture"));
}

// Filtering mixes in the colour of wholly transparent pixels, which is arbitrary and would show
// as a fringe. So each takes the colour of its most opaque neighbour. The image is ARGB8888.
void bleed_edges(SDL_Surface& image) {
  constexpr std::uint32_t kRgb = 0xffffff;
  const auto row = [&](int y) {
    return static_cast<std::uint32_t*>(image.pixels) + std::ptrdiff_t{y} * image.pitch / 4;
  };
  for (int y = 0; y < image.h; ++y) {
    for (int x = 0; x < image.w; ++x) {
      if (row(y)[x] > kRgb) continue;
      std::uint32_t most_opaque = 0;
      for (int near_y = SDL_max(y - 1, 0); near_y < SDL_min(y + 2, image.h); ++near_y) {
        for (int near_x = SDL_max(x - 1, 0); near_x < SDL_min(x + 2, image.w); ++near_x) {
          most_opaque = SDL_max(most_opaque, row(near_y)[near_x]);
        }
      }
      if (most_opaque > kRgb) row(y)[x] = most_opaque & kRgb;
    }
  }
}

}  // namespace

Surface load_image(const std::string& path) {
  Surface image = path.ends_with(".png") ? load_png(path) : load_webp(path);
  if (image->format->Amask == 0) return image;
  image = convert(*image, SDL_PIXELFORMAT_ARGB8888);
  bleed_edges(*image);
  return image;
}

void save_png(SDL_Surface& image, const std::string& path) {
  const Surface rgb = convert(image, SDL_PIXELFORMAT_RGB24);
  Png png;
  png.width = rgb->w;
  png.height = rgb->h;
  png.format = PNG_FORMAT_RGB;
  png.flags = PNG_IMAGE_FLAG_FAST;
  if (!png_image_write_to_file(&png, path.c_str(), 0, rgb->pixels, rgb->pitch, nullptr)) {
    throw FileError(path, png.message);
  }
}

}  // namespace latchkey
