#pragma once

#include <string>

namespace latchkey {

struct Folders {
  std::string assets;
  std::string fonts;
};

// LATCHKEY_ASSETS and LATCHKEY_FONTS if they are set. Otherwise the assets beside the program or
// in its prefix's share/games/latchkey, and the system's fonts.
[[nodiscard]] Folders find_folders();

}  // namespace latchkey
