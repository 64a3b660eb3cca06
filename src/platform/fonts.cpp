/*
 * Opens two typefaces and turns a line of text into a white surface, shrunk until it fits. Member
 * order starts the library before the faces open and shuts it after they close. Measuring sets the
 * size on the shared face, and the rendering after it relies on that.
 */
#include "platform/fonts.h"

#include <algorithm>

#include "runtime/file_error.h"

namespace latchkey {
namespace {

int line_width(TTF_Font* face, const std::string& text, int size) {
  int width = 0;
  TTF_SetFontSize(face, size);
  TTF_SizeUTF8(face, text.c_str(), &width, nullptr);
  return width;
}

}  // namespace

Fonts::Library::Library() {
  if (TTF_Init() != 0) throw_sdl_error("start the font library");
}

Fonts::Fonts(const std::string& folder)
    : sans_(open(folder + "/" + kSansFile)), mono_(open(folder + "/" + kMonoFile)) {}

Fonts::Face Fonts::open(const std::string& path) {
  Face face(TTF_OpenFontRW(open_sdl_file(path), 1, static_cast<int>(TextStyle{}.size)));
  // A truncated font may open all the same, with its outlines gone.
  int top = 0;
  if (face) TTF_GlyphMetrics(face.get(), 'A', nullptr, nullptr, nullptr, &top, nullptr);
  // Still 0 if the face did not open, so one test covers both failures.
  if (top <= 0) throw FileError(path, "is missing or is not a whole font");
  TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
  return face;
}

Surface Fonts::render(const std::string& text, Font font, int size, int width) {
  TTF_Font* face = (font == Font::kMono ? mono_ : sans_).get();
  while (size > 0) {
    const int needed = line_width(face, text, size);
    if (needed <= width) {
      return Surface(TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255}));
    }
    // Shrinks by the overshoot, but by at least 1 so that the loop ends: size 40 needing 500 in a
    // width of 300 next tries 24.
    size = std::min(size - 1, size * width / needed);
  }
  return nullptr;
}

}  // namespace latchkey
