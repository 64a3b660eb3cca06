#pragma once

#include <SDL.h>

#include "runtime/geometry.h"
#include "runtime/services.h"

namespace latchkey {

// How the stage lies on a screen: as large as fits, in the middle.
class Viewport {
 public:
  explicit Viewport(PixelSize screen);

  // Pixels a stage unit.
  [[nodiscard]] double scale() const { return scale_; }
  [[nodiscard]] Point to_stage(Point pixel) const;
  [[nodiscard]] PixelSize to_pixels(PixelSize units) const;
  // The area's pixels before it is turned. Edges are rounded, so that neighbours leave no seam.
  [[nodiscard]] SDL_Rect to_pixels(const Area& area) const;

 private:
  double scale_;
  Point origin_;
};

}  // namespace latchkey
