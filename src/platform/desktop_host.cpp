// What the desktop does where a browser differs (see web/web_host.cpp).
#include <utility>

#include "platform/file_store.h"
#include "platform/sdl_platform.h"

namespace latchkey {

bool SdlPlatform::run(const Stage& splash, Start start) {
  for (Launch launch(*this, splash, std::move(start)); launch.step();) launch.wait();
  return true;
}

std::unique_ptr<Store> SdlPlatform::make_store(std::string path) {
  return std::make_unique<FileStore>(std::move(path));
}

// The assets are on the disk.
bool SdlPlatform::file_at_hand(const std::string& /*file*/) { return true; }
bool SdlPlatform::fonts_at_hand() { return true; }
bool SdlPlatform::pictures_at_hand(const Stage& /*stage*/) { return true; }
bool SdlPlatform::sound_at_hand(std::string_view /*sound*/) { return true; }

}  // namespace latchkey
