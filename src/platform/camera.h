#pragma once

#include "platform/folders.h"
#include "platform/painter.h"
#include "platform/sdl.h"

namespace latchkey {

// Draws the stage into memory, as the window would. It needs no display.
class Camera {
 public:
  explicit Camera(const Folders& folders, PixelSize size = {kStageWidth, kStageHeight});

  // The picture is in RGB888, and lasts until the next shot.
  SDL_Surface& shoot(const Stage& stage, LocalBanner& banner);

 private:
  Surface film_;
  Renderer renderer_;
  Painter painter_;
};

}  // namespace latchkey
