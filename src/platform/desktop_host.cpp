// What the desktop does where a browser differs (see web/web_host.cpp).
#include "platform/file_store.h"
#include "platform/sdl_platform.h"

namespace latchkey {

void SdlPlatform::run(Stage& stage, Timers& timers, const ActivityHandler& on_activity) {
  for (Loop loop(*this, stage, timers, on_activity); loop.step();) loop.wait();
}

Store& SdlPlatform::open_store(std::string_view name) {
  const std::string file = std::string(name) + ".txt";
  auto& store = stores_[file];
  if (!store) {
    const SdlString folder(SDL_GetPrefPath(nullptr, "latchkey"));
    store = std::make_unique<FileStore>(folder ? folder.get() + file : "");
  }
  return *store;
}

// The assets are on the disk.
bool SdlPlatform::pictures_at_hand(const Stage& /*stage*/) { return true; }
bool SdlPlatform::sounds_at_hand() { return true; }

}  // namespace latchkey
