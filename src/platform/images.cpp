#include "platform/images.h"

#include <png.h>
#include <webp/decode.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/file_error.h"
#include "runtime/regular_file.h"

namespace latchkey {
namespace {

// Pictures go straight through libwebp and libpng, which decode into the renderer's own pixel
// format. SDL_image would cost a conversion for every picture, and its other codecs at the launch.
static_assert(SDL_PIXELFORMAT_BGRA32 == SDL_PIXELFORMAT_ARGB8888, "needs a little-endian machine");

Surface blank_image(int width, int height, bool has_alpha, const std::string& path) {
  Surface image(SDL_CreateRGBSurfaceWithFormat(
      0, width, height, 32, has_alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888));
  if (!image) throw FileError(path, SDL_GetError());
  return image;
}

struct Png : png_image {
  Png() : png_image{} { version = PNG_IMAGE_VERSION; }
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  ~Png() { png_image_free(this); }
};

Surface load_png(const std::string& path) {
  const std::string file = read_regular_file(path);
  Png png;
  if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) {
    throw FileError(path, png.message);
  }
  png.format = PNG_FORMAT_BGRA;
  Surface image =
      blank_image(static_cast<int>(png.width), static_cast<int>(png.height), true, path);
  if (!png_image_finish_read(&png, nullptr, image->pixels, image->pitch, nullptr)) {
    throw FileError(path, png.message);
  }
  return image;
}

struct WebPConfig : WebPDecoderConfig {
  WebPConfig() : WebPDecoderConfig{} { WebPInitDecoderConfig(this); }
  WebPConfig(const WebPConfig&) = delete;
  WebPConfig& operator=(const WebPConfig&) = delete;
  ~WebPConfig() { WebPFreeDecBuffer(&output); }
};

// At its own size unless `width` is given. An opaque picture is scaled while it is decoded, which
// spares a pass over its pixels and a picture's worth of memory.
Surface load_webp(const std::string& path, int width = 0, int height = 0) {
  const std::string bytes = read_regular_file(path);
  const auto* file = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::size_t size = bytes.size();
  if (WebPConfig webp; WebPGetFeatures(file, size, &webp.input) == VP8_STATUS_OK) {
    const bool scaled = width > 0 && !webp.input.has_alpha;
    Surface image =
        scaled ? blank_image(width, height, false, path)
               : blank_image(webp.input.width, webp.input.height, webp.input.has_alpha, path);
    webp.options.use_scaling = scaled ? 1 : 0;
    webp.options.scaled_width = width;
    webp.options.scaled_height = height;
    webp.output.colorspace = MODE_BGRA;
    webp.output.is_external_memory = 1;
    webp.output.u.RGBA.rgba = static_cast<std::uint8_t*>(image->pixels);
    webp.output.u.RGBA.stride = image->pitch;
    webp.output.u.RGBA.size = static_cast<std::size_t>(image->pitch) * image->h;
    if (WebPDecode(file, size, &webp) == VP8_STATUS_OK) return image;
  }
  throw FileError(path, "is not a whole WebP picture");
}

// Filtering mixes in the colour of wholly transparent pixels, which is arbitrary and would show
// as a fringe. So each takes the colour of its most opaque neighbour. The image is ARGB8888.
void bleed_edges(SDL_Surface& image) {
  constexpr std::uint32_t kRgb = 0xffffff;
  const auto row = [&](int y) {
    return static_cast<std::uint32_t*>(image.pixels) + std::ptrdiff_t{y} * image.pitch / 4;
  };
  // The most opaque of each pixel and those above and below it, between two empty margins.
  std::vector<std::uint32_t> columns(image.w + 2);
  for (int y = 0; y < image.h; ++y) {
    const std::uint32_t* above = row(std::max(y - 1, 0));
    const std::uint32_t* below = row(std::min(y + 1, image.h - 1));
    std::uint32_t* pixels = row(y);
    for (int x = 0, width = image.w; x < width; ++x) {
      columns[x + 1] = std::max(pixels[x], std::max(above[x], below[x]));
    }
    for (int x = 0, width = image.w; x < width; ++x) {
      const std::uint32_t near = std::max(columns[x], std::max(columns[x + 1], columns[x + 2]));
      if (pixels[x] <= kRgb && near > kRgb) pixels[x] = near & kRgb;
    }
  }
}

// As SDL lays planes out: each right after the one before, colour at half the size each way.
std::size_t plane_bytes(int width, int height) {
  return std::size_t{1} * width * height + std::size_t{2} * ((width + 1) / 2) * ((height + 1) / 2);
}

// The planes as the file holds them, scaled while they are decoded; null if the picture has
// transparency or is not WebP.
std::vector<std::uint8_t> load_planes(const std::string& path, int width, int height) {
  if (!path.ends_with(".webp")) return {};
  const std::string bytes = read_regular_file(path);
  const auto* file = reinterpret_cast<const std::uint8_t*>(bytes.data());
  WebPConfig webp;
  if (WebPGetFeatures(file, bytes.size(), &webp.input) != VP8_STATUS_OK) {
    throw FileError(path, "is not a whole WebP picture");
  }
  if (webp.input.has_alpha) return {};
  const int colour_width = (width + 1) / 2;
  const std::size_t brightness = std::size_t{1} * width * height;
  const std::size_t colour = std::size_t{1} * colour_width * ((height + 1) / 2);
  std::vector<std::uint8_t> planes(plane_bytes(width, height));
  webp.options.use_scaling = 1;
  webp.options.scaled_width = width;
  webp.options.scaled_height = height;
  webp.output.colorspace = MODE_YUV;
  webp.output.is_external_memory = 1;
  auto& yuv = webp.output.u.YUVA;
  yuv.y = planes.data();
  yuv.y_stride = width;
  yuv.y_size = brightness;
  yuv.u = planes.data() + brightness;
  yuv.v = yuv.u + colour;
  yuv.u_stride = yuv.v_stride = colour_width;
  yuv.u_size = yuv.v_size = colour;
  if (WebPDecode(file, bytes.size(), &webp) != VP8_STATUS_OK) {
    throw FileError(path, "is not a whole WebP picture");
  }
  return planes;
}

}  // namespace

std::size_t decoded_bytes(const std::string& path, int width, int height, bool planes) {
  // Enough for the header of a WebP file, the extended one included, and for a PNG file's.
  constexpr std::size_t kHeader = 64;
  std::string header;
  try {
    if (const File file = open_regular_file_if_any(path)) header = read_up_to(*file, kHeader, path);
  } catch (const FileError&) {
    return 0;
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(header.data());
  int own_width = 0;
  int own_height = 0;
  bool alpha = true;
  if (path.ends_with(".png")) {
    // The image header's width and height follow the signature, as big-endian numbers.
    constexpr std::size_t kSize = 16;
    if (header.size() < kSize + 8) return 0;
    const auto big_endian = [&](std::size_t at) {
      return bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
    };
    own_width = big_endian(kSize);
    own_height = big_endian(kSize + 4);
  } else if (WebPBitstreamFeatures features{};
             WebPGetFeatures(bytes, header.size(), &features) == VP8_STATUS_OK) {
    own_width = features.width;
    own_height = features.height;
    alpha = features.has_alpha != 0;
  } else {
    return 0;
  }
  if (width == 0) {
    width = own_width;
    height = own_height;
  }
  // Pixels take 4 bytes in the rows that SDL aligns to 4 bytes.
  return planes && !alpha ? plane_bytes(width, height) : std::size_t{4} * width * height;
}

Picture::Picture(Surface image)
    : pixels(std::move(image)), width(pixels ? pixels->w : 0), height(pixels ? pixels->h : 0) {}

std::size_t Picture::bytes() const {
  return pixels ? static_cast<std::size_t>(pixels->pitch) * pixels->h : planes.size();
}

Picture load_picture(const std::string& path, int width, int height) {
  std::vector<std::uint8_t> planes = load_planes(path, width, height);
  if (planes.empty()) return load_image(path, width, height);
  Picture picture;
  picture.planes = std::move(planes);
  picture.width = width;
  picture.height = height;
  return picture;
}

Surface load_image(const std::string& path) { return load_image(path, 0, 0); }

Surface load_image(const std::string& path, int width, int height) {
  Surface image = path.ends_with(".png") ? load_png(path) : load_webp(path, width, height);
  if (image->format->Amask != 0) bleed_edges(*image);
  if (width == 0 || (width == image->w && height == image->h)) return image;
  Surface scaled(checked(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, image->format->format), "scale"));
  if (SDL_SoftStretchLinear(image.get(), nullptr, scaled.get(), nullptr) != 0) {
    throw FileError(path, SDL_GetError());
  }
  return scaled;
}

void save_png(SDL_Surface& image, const std::string& path) {
  const Surface rgb(
      checked(SDL_ConvertSurfaceFormat(&image, SDL_PIXELFORMAT_RGB24, 0), "convert a picture"));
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
