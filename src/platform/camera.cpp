/*
 * Paints through a software renderer whose target is film_, the one surface that each shot reuses.
 */
#include "platform/camera.h"

namespace latchkey {

Camera::Camera(const Folders& folders, PixelSize size)
    : film_(opaque_surface(size.width, size.height)),
      renderer_(checked(SDL_CreateSoftwareRenderer(film_.get()), "draw in memory")),
      painter_(*renderer_, folders) {}

SDL_Surface& Camera::shoot(const Stage& stage, LocalBanner& banner) {
  painter_.offer_creative(banner);
  painter_.paint(stage, banner);
  // SDL may batch its drawing, so without this film_ could lack some of it.
  SDL_RenderFlush(renderer_.get());
  return *film_;
}

}  // namespace latchkey
