#pragma once

#include <SDL_ttf.h>

#include <string>

#include "platform/sdl.h"
#include "runtime/layout.h"

namespace latchkey {

class Fonts {
 public:
  // The faces, in the folder.
  static constexpr const char* kSansFile = "quicksand/Quicksand-Bold.ttf";
  static constexpr const char* kMonoFile = "dejavu/DejaVuSansMono-Bold.ttf";

  // Throws a FileError if one is missing or damaged.
  explicit Fonts(const std::string& folder);

  // One line in white, `size` pixels to the em or as much smaller as makes it fit `width`. Null
  // when there is nothing to see.
  [[nodiscard]] Surface render(const std::string& text, Font font, int size, int width);

 private:
  using Face = Handle<TTF_Font, TTF_CloseFont>;

  struct Library {
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };

  static Face open(const std::string& path);

  Library library_;
  Face sans_;
  Face mono_;
};

}  // namespace latchkey
