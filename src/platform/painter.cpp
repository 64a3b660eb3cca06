#include "platform/painter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/images.h"
#include "runtime/file_error.h"

namespace latchkey {
namespace {

// A view's picture takes 5.2 MB as it is baked, and 2 MB while it waits in planes to be shown.
// Room for the last frames and for what the hotspots of a screen lead to, in planes; more in a
// window where views are scaled ahead to a larger size. The level select, with twenty ways on, is
// the most that one screen reaches. In a window of 1920 x 1080, through every level, the game
// peaked at 133 MB with 40 MB and its slowest taps within their floor; with 32 MB, lower, and the
// slowest taps a quarter over it, as some ways on did not fit.
constexpr std::size_t kTextureBudget = std::size_t{32} << 20;
// A renderer on a device holds views decoded ahead as its own textures, out of the game's memory.
constexpr std::size_t kDeviceTextureBudget = std::size_t{72} << 20;
constexpr double kBakedPixels = 1620.0 * 810;
constexpr std::size_t kAheadBudget = std::size_t{8} << 20;
constexpr const char* kCreative = "shell/banner.webp";

int whole(double value) { return static_cast<int>(std::lround(value)); }

std::size_t texture_budget(SDL_Renderer& renderer) {
  return is_software(renderer) ? kTextureBudget : kDeviceTextureBudget;
}

// A picture is scaled to its box ahead of the tap that shows it, off the thread of the rules, so
// that the frame copies it pixel for pixel: scaling as it is drawn is what takes longest in a frame
// of a window larger than the pictures. At 3840 x 2160 the slots and buttons alone, stretched as
// they were drawn, took 15 ms a frame. A small picture is scaled only at the size written, since
// one that a room resizes step by step would be decoded anew at every step; a large one always.
bool scaled_ahead(const Area& box, bool at_written_size) {
  const bool large = box.width * box.height >= kStageWidth * kStageHeight / 4.0;
  return box.rotation == 0 && (large || at_written_size);
}

constexpr std::string_view kSizedAt = " at ";

// The name of a picture scaled to a size: "room16/546.webp at 1728 864".
std::string sized(const std::string& file, const SDL_Rect& box) {
  return file + std::string(kSizedAt) + std::to_string(box.w) + ' ' + std::to_string(box.h);
}

// What a picture is kept as in a box of the stage: scaled to it, if it may be.
std::string picture_name(const std::string& file, const Area& box, bool at_written_size,
                         const Viewport& viewport) {
  if (file.empty() || !scaled_ahead(box, at_written_size)) return file;
  const SDL_Rect pixels = viewport.to_pixels(box);
  return SDL_RectEmpty(&pixels) ? file : sized(file, pixels);
}

// The same for an object on show.
std::string picture_name(const Shown& shown, const Viewport& viewport) {
  const Object& object = *shown.object;
  const Rect& written = object.layout().box;
  const bool at_written_size = object.width() == written.width && object.height() == written.height;
  return picture_name(object.picture(), shown.box, at_written_size, viewport);
}

// The size that a name gives its picture, or none for a picture at its own size.
std::optional<SDL_Point> sized_at(const std::string& name) {
  const std::size_t at = name.rfind(kSizedAt);
  if (at == std::string::npos) return std::nullopt;
  SDL_Point size{};
  std::istringstream(name.substr(at + kSizedAt.size())) >> size.x >> size.y;
  return size;
}

// Reads either kind of name. A view scaled ahead waits in planes where `planes` is set.
Picture decode(const std::string& assets, const std::string& name, bool planes) {
  const std::optional<SDL_Point> size = sized_at(name);
  if (!size) return load_image(assets + "/" + name);
  const std::string path = assets + "/" + name.substr(0, name.rfind(kSizedAt));
  return planes ? load_picture(path, size->x, size->y) : load_image(path, size->x, size->y);
}

// What a picture will hold once decoded, by either kind of name.
std::size_t bytes_ahead(const std::string& assets, const std::string& name, bool planes) {
  const std::optional<SDL_Point> size = sized_at(name);
  if (!size) return decoded_bytes(assets + "/" + name, 0, 0, false);
  const std::string path = assets + "/" + name.substr(0, name.rfind(kSizedAt));
  return decoded_bytes(path, size->x, size->y, planes);
}

bool encloses(const Rect& outer, const Rect& inner) {
  return outer.left <= inner.left && inner.left + inner.width <= outer.left + outer.width &&
         outer.top <= inner.top && inner.top + inner.height <= outer.top + outer.height;
}

// What a menu's or a close-up's backdrop hides need be neither decoded nor drawn. Those are put
// in `hidden`.
std::vector<Shown> without_hidden(std::vector<Shown> shown, std::vector<Shown>& hidden) {
  std::vector<Rect> backdrops;
  for (auto top = shown.rbegin(); top != shown.rend(); ++top) {
    const Rect bounds = top->box.bounds();
    const auto covers = [&](const Rect& over) { return encloses(over, bounds); };
    if (std::any_of(backdrops.begin(), backdrops.end(), covers)) {
      top->alpha = 0;
    } else if (top->object->layout().fill && top->alpha == 1 && top->box.rotation == 0) {
      backdrops.push_back(bounds);
    }
  }
  const auto unseen = std::stable_partition(shown.begin(), shown.end(),
                                            [](const Shown& each) { return each.alpha != 0; });
  hidden.assign(std::make_move_iterator(unseen), std::make_move_iterator(shown.end()));
  shown.erase(unseen, shown.end());
  return shown;
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, const Folders& folders)
    : renderer_(renderer),
      assets_(folders.assets),
      fonts_folder_(folders.fonts),
      textures_(renderer, texture_budget(renderer)),
      // Only the software renderer's textures are in the game's memory, where planes save two
      // thirds of it. Another's are on its device, and one made ahead spares the tap its upload.
      ahead_([assets = assets_, planes = is_software(renderer)](
                 const std::string& name) { return decode(assets, name, planes); },
             kAheadBudget) {}

PixelSize Painter::screen_size() const {
  PixelSize size;
  SDL_GetRendererOutputSize(&renderer_, &size.width, &size.height);
  return size;
}

void Painter::offer_creative(LocalBanner& banner) {
  try {
    picture(kCreative);
  } catch (const FileError&) {
    return;  // the game plays the same without a banner
  }
  banner.offer(Viewport(screen_size()).to_pixels(kBannerSize));
}

void Painter::paint(const Stage& stage, const LocalBanner& banner) {
  keep_decoded_ahead();
  const Viewport viewport(screen_size());
  const PixelSize stage_pixels = viewport.to_pixels(PixelSize{kStageWidth, kStageHeight});
  const double growth = stage_pixels.width * stage_pixels.height / kBakedPixels;
  textures_.set_budget(static_cast<std::size_t>(std::max(1.0, growth) *
                                                static_cast<double>(texture_budget(renderer_))));
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&renderer_);

  std::vector<Shown> hidden;
  const std::vector<Shown> shown = without_hidden(stage.shown(), hidden);
  // What the frame shows and the cache lacks is decoded side by side, here and by the threads.
  std::vector<std::string> names;
  std::vector<std::string> missing;
  std::size_t coming = 0;
  for (const Shown& each : shown) {
    std::string name = picture_name(each, viewport);
    if (name.empty()) continue;
    if (!textures_.contains(name)) {
      missing.push_back(name);
      coming += estimate(name);
    }
    names.push_back(std::move(name));
  }
  if (!missing.empty()) textures_.make_room(names, coming);
  if (missing.size() > 1) ahead_.want(std::move(missing));

  const SDL_Rect letterbox = viewport.to_pixels(stage.root().area());
  SDL_RenderSetClipRect(&renderer_, &letterbox);
  for (const Shown& each : shown) paint_object(each, viewport);
  SDL_RenderSetClipRect(&renderer_, nullptr);

  if (const auto place = banner.place()) {
    copy(picture(kCreative),
         {whole(place->left), whole(place->top), whole(place->width), whole(place->height)}, {});
  }

  textures_.end_frame();
  // Those that the cache would refuse for want of room are not decoded at all, so that a screen
  // that reaches many spends neither the cores nor the memory on pictures that it would throw away.
  ahead_.want(textures_.keep_in_reach(likeliest_first(stage.in_reach(), hidden, viewport),
                                      [this](const std::string& name) { return estimate(name); }));
}

// What several screens show comes first: the border of every close-up, or the view that a close-up
// hides on the stage and that its way back shows. Then each way's backdrop, and last the overlays
// on them, the nearest hotspot's first in each. Where room is short, a tap then decodes an
// overlay, which its flags may not even show, rather than a whole view: through every playthrough
// at 1620 x 810, the pictures in reach that a frame decoded itself fell from 59 to 28.
std::vector<std::string> Painter::likeliest_first(std::vector<InReach> reach,
                                                  const std::vector<Shown>& hidden,
                                                  const Viewport& viewport) {
  for (InReach& each : reach) {
    const auto same = [&](const Shown& under) { return under.object->picture() == each.picture; };
    if (std::any_of(hidden.begin(), hidden.end(), same)) ++each.ways;
  }
  const auto rank = [](const InReach& each) { return each.ways > 1 ? 0 : each.backdrop ? 1 : 2; };
  std::stable_sort(reach.begin(), reach.end(), [&](const InReach& one, const InReach& other) {
    return rank(one) < rank(other);
  });
  std::vector<std::string> names;
  names.reserve(reach.size());
  // They stand in reach as written.
  for (const InReach& each : reach) {
    names.push_back(picture_name(each.picture, each.box, true, viewport));
  }
  return names;
}

std::size_t Painter::estimate(const std::string& name) {
  const auto [known, added] = estimates_.try_emplace(name);
  if (added) known->second = bytes_ahead(assets_, name, is_software(renderer_));
  return known->second;
}

bool Painter::prepare_ahead() {
  keep_decoded_ahead();
  return textures_.upload_ahead() || ahead_.decode_next();
}

void Painter::keep_decoded_ahead() {
  for (auto& [file, image] : ahead_.take_all()) {
    if (!textures_.contains(file)) textures_.offer(file, std::move(image));
  }
}

void Painter::open_fonts() {
  if (!fonts_) fonts_.emplace(fonts_folder_);
}

void Painter::paint_object(const Shown& shown, const Viewport& viewport) {
  const SDL_Rect box = viewport.to_pixels(shown.box);
  if (SDL_RectEmpty(&box)) return;

  const ObjectLayout& layout = shown.object->layout();
  if (layout.fill) fill(box, {shown.box.rotation, *layout.fill, shown.alpha});
  if (!shown.object->picture().empty()) {
    copy(picture(picture_name(shown, viewport)), box,
         {shown.box.rotation, shown.tint, shown.alpha});
  }
  if (!shown.object->text().empty()) paint_text(shown, box, viewport.scale());
}

// Text is rendered at the size it has on the screen, so it is sharp in any window.
void Painter::paint_text(const Shown& shown, const SDL_Rect& box, double scale) {
  const std::string& text = shown.object->text();
  const TextStyle& style = shown.object->layout().style;
  const int size = whole(style.size * scale);
  const std::string key = (style.font == Font::kMono ? "mono " : "sans ") + std::to_string(size) +
                          " " + std::to_string(box.w) + " " + text;
  const auto& line = textures_.get(key, [&] {
    open_fonts();
    return fonts_->render(text, style.font, size, box.w);
  });
  copy(line,
       {box.x + (box.w - line.width) / 2, box.y + (box.h - line.height) / 2, line.width,
        line.height},
       {shown.box.rotation, style.colour, shown.alpha});
}

void Painter::copy(const TextureCache::Entry& image, const SDL_Rect& to, const Brush& brush) {
  SDL_Texture* texture = image.texture.get();
  if (!texture) return;
  const bool upright = brush.rotation == 0;
  const bool covers = image.opaque && brush.alpha == 1 && upright;
  SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, brush.colour >> 16 & 0xff, brush.colour >> 8 & 0xff,
                         brush.colour & 0xff);
  SDL_SetTextureAlphaMod(texture, whole(brush.alpha * SDL_ALPHA_OPAQUE));
  if (upright) {
    SDL_RenderCopy(&renderer_, texture, nullptr, &to);
  } else {
    SDL_RenderCopyEx(&renderer_, texture, nullptr, &to, brush.rotation, nullptr, SDL_FLIP_NONE);
  }
}

const TextureCache::Entry& Painter::picture(const std::string& name) {
  return textures_.get(name, [&] {
    if (Picture ready = ahead_.take(name)) return ready;
    return decode(assets_, name, is_software(renderer_));
  });
}

// An upright fill is drawn as one. Stretched from a texture, the backdrop of a close-up took the
// software renderer 68 ms at 3840 x 2160. A turned one is this, stretched and coloured.
void Painter::fill(const SDL_Rect& box, const Brush& brush) {
  if (brush.rotation != 0) {
    copy(white(), box, brush);
    return;
  }
  const Uint8 alpha = whole(brush.alpha * SDL_ALPHA_OPAQUE);
  SDL_SetRenderDrawBlendMode(&renderer_,
                             alpha == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(&renderer_, brush.colour >> 16 & 0xff, brush.colour >> 8 & 0xff,
                         brush.colour & 0xff, alpha);
  SDL_RenderFillRect(&renderer_, &box);
}

const TextureCache::Entry& Painter::white() {
  return textures_.get("white", [] {
    Surface image = opaque_surface(2, 2);
    SDL_FillRect(image.get(), nullptr, kWhite);
    return image;
  });
}

}  // namespace latchkey
