#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/decode_ahead.h"
#include "platform/folders.h"
#include "platform/fonts.h"
#include "platform/texture_cache.h"
#include "platform/viewport.h"
#include "runtime/local_banner.h"
#include "runtime/stage.h"

namespace latchkey {

// Draws the stage with any SDL renderer: the window's, or the replay tool's in memory.
class Painter {
 public:
  Painter(SDL_Renderer& renderer, const Folders& folders);

  // Draws a whole frame but does not present it, and has what one tap may show next decoded
  // ahead. Throws a FileError for a bad picture.
  void paint(const Stage& stage, const LocalBanner& banner);
  // Work for the loop while it would idle: makes one texture of what has been decoded ahead. False
  // once nothing is left to do.
  bool prepare_ahead();
  // Offers the banner the creative at the stage's present scale, if there is one that loads.
  void offer_creative(LocalBanner& banner);
  // For when the render device has lost them.
  void forget_textures() { textures_.clear(); }
  // Unless they are open. The first text opens them all the same, so that a frame without any, as
  // the splash screen is, need not wait for them. Throws a FileError for a bad font.
  void open_fonts();

  [[nodiscard]] PixelSize screen_size() const;

 private:
  struct Brush {
    double rotation = 0;
    Colour colour = kWhite;
    double alpha = 1;
  };

  void paint_object(const Shown& shown, const Viewport& viewport);
  void paint_text(const Shown& shown, const SDL_Rect& box, double scale);
  void copy(const TextureCache::Entry& image, const SDL_Rect& to, const Brush& brush);
  // A picture by its name as the cache keeps it, a file or a file scaled.
  const TextureCache::Entry& picture(const std::string& name);
  void fill(const SDL_Rect& box, const Brush& brush);
  const TextureCache::Entry& white();
  void keep_decoded_ahead();
  [[nodiscard]] static std::vector<std::string> likeliest_first(std::vector<InReach> reach,
                                                                const std::vector<Shown>& hidden,
                                                                const Viewport& viewport);
  // The bytes that a picture will hold decoded, as its file tells, read once.
  std::size_t estimate(const std::string& name);

  SDL_Renderer& renderer_;
  std::string assets_;
  std::string fonts_folder_;
  std::optional<Fonts> fonts_;
  TextureCache textures_;
  std::unordered_map<std::string, std::size_t> estimates_;
  DecodeAhead ahead_;
};

}  // namespace latchkey
