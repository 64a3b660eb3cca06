/*
 * Settles where assets and fonts are looked for: the environment first, then the program's own
 * place or a fixed path.
 */
#include "platform/folders.h"

#include <filesystem>

#include "platform/sdl.h"

namespace latchkey {
namespace {

std::string assets_near_program() {
  const SdlString base(SDL_GetBasePath());
  // Without a base path this is empty, and both places below are relative to the working
  // directory.
  const std::filesystem::path program_folder = base ? base.get() : "";
  const auto beside = program_folder / "assets";
  // Given an error code, a failed look-up counts as no folder instead of throwing.
  std::error_code unreachable;
  if (std::filesystem::is_directory(beside, unreachable)) return beside;
  // Installed, the program is in PREFIX/games and its data in PREFIX/share/games/latchkey.
  return (program_folder / "../share/games/latchkey").lexically_normal();
}

}  // namespace

Folders find_folders() {
  const char* assets = SDL_getenv("LATCHKEY_ASSETS");
  const char* fonts = SDL_getenv("LATCHKEY_FONTS");
  return {assets ? assets : assets_near_program(), fonts ? fonts : "/usr/share/fonts/truetype"};
}

}  // namespace latchkey
