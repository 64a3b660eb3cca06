/*
 * Creates the banner and places each loaded creative by its own size: on a 640 by 960 screen, one
 * of 320 by 50 moves to (160, 910).
 */
#include "shell/advert.h"

#include "shell/links.h"

namespace latchkey {
namespace {

void bannerReady(Banner& banner, PixelSize screen) {
  const PixelSize creative = banner.creative_size();
  if (banner.width() != creative.width) banner.set_width(creative.width);
  banner.move_to((screen.width - creative.width) / 2, screen.height - creative.height);
  banner.show();
}

}  // namespace

void start_advert(Platform& platform) {
  Banner& banner = platform.create_banner(BANNER_AD_ID);
  // The handler keeps references to the banner and the platform, so both have to outlive it.
  banner.on_loaded([&banner, &platform] { bannerReady(banner, platform.full_screen_size()); });
  banner.load();
}

}  // namespace latchkey
