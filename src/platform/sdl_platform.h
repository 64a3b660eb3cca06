#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/file_store.h"
#include "platform/folders.h"
#include "platform/mixer.h"
#include "platform/painter.h"
#include "platform/system_browser.h"
#include "platform/window.h"
#include "runtime/local_banner.h"
#include "runtime/stage.h"
#include "runtime/timers.h"

namespace latchkey {

// The game's services in a real window.
class SdlPlatform final : public Platform {
 public:
  // Is told true on an activation and false on a deactivation; the two alternate.
  using ActivityHandler = std::function<void(bool active)>;

  explicit SdlPlatform(const Folders& folders);

  Audio& audio() override { return mixer_; }
  Browser& browser() override { return browser_; }
  Store& open_store(std::string_view name) override;
  Banner& create_banner(std::string_view /*ad_unit*/) override { return banner_; }
  [[nodiscard]] PixelSize full_screen_size() const override { return painter_.screen_size(); }

  // The event loop. It returns when the player quits.
  void run(Stage& stage, Timers& timers, const ActivityHandler& on_activity);

 private:
  class Loop;

  Window window_;
  Painter painter_;
  Mixer mixer_;
  SystemBrowser browser_;
  LocalBanner banner_;
  std::map<std::string, FileStore> stores_;
};

}  // namespace latchkey
