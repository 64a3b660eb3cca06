/*
 * Keeps what the game sets on a banner in plain fields, and reports a creative only once load has
 * asked for one.
 */
#include "runtime/local_banner.h"

#include <utility>

namespace latchkey {

void LocalBanner::on_loaded(std::function<void()> handler) { loaded_ = std::move(handler); }

void LocalBanner::move_to(int x, int y) {
  x_ = x;
  y_ = y;
}

void LocalBanner::offer(PixelSize creative) {
  if (!requested_) return;
  // Stored before the handler runs, so creative_size() is current inside it.
  creative_ = creative;
  if (loaded_) loaded_();
}

std::optional<Rect> LocalBanner::place() const {
  if (!shown_) return std::nullopt;
  return Rect{static_cast<double>(x_), static_cast<double>(y_), static_cast<double>(width_),
              static_cast<double>(creative_.height)};
}

}  // namespace latchkey
