/*
 * Fits the stage into a screen with one scale and a centring offset, both fixed at construction,
 * and uses them to convert points, sizes and areas.
 */
#include "platform/viewport.h"

#include <algorithm>
#include <cmath>

namespace latchkey {
namespace {

// Halves go up on both sides of zero: -0.5 gives 0, where std::round gives -1.
int whole(double pixels) { return static_cast<int>(std::floor(pixels + 0.5)); }

}  // namespace

// A side below 1 counts as 1 for the scale, which therefore stays above zero, so that to_stage can
// divide by it.
Viewport::Viewport(PixelSize screen)
    : scale_(std::min(std::max(screen.width, 1) / double{kStageWidth},
                      std::max(screen.height, 1) / double{kStageHeight})),
      origin_{std::round((screen.width - kStageWidth * scale_) / 2),
              std::round((screen.height - kStageHeight * scale_) / 2)} {}

Point Viewport::to_stage(Point pixel) const {
  return {(pixel.x - origin_.x) / scale_, (pixel.y - origin_.y) / scale_};
}

PixelSize Viewport::to_pixels(PixelSize units) const {
  return {whole(units.width * scale_), whole(units.height * scale_)};
}

SDL_Rect Viewport::to_pixels(const Area& area) const {
  const double left = origin_.x + (area.middle.x - area.width / 2) * scale_;
  const double top = origin_.y + (area.middle.y - area.height / 2) * scale_;
  // The size is the difference of the rounded edges: from 10.4 to 15.6 gives 10 and a width of 6,
  // though 5.2 alone rounds to 5.
  return {whole(left), whole(top), whole(left + area.width * scale_) - whole(left),
          whole(top + area.height * scale_) - whole(top)};
}

}  // namespace latchkey
