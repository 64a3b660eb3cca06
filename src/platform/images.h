// Picture files. Every function here throws a FileError when it fails.
#pragma once

#include <string>

#include "platform/sdl.h"

namespace latchkey {

// A WebP or PNG picture, ready to be scaled and turned.
[[nodiscard]] Surface load_image(const std::string& path);
// The same scaled to a size.
[[nodiscard]] Surface load_image(const std::string& path, int width, int height);

void save_png(SDL_Surface& image, const std::string& path);

}  // namespace latchkey
