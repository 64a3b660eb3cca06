#include "platform/texture_cache.h"

#include <algorithm>
#include <utility>

namespace latchkey {

std::size_t TextureCache::Entry::bytes() const {
  return sizeof(Entry) + std::size_t{4} * width * height;
}

const TextureCache::Entry& TextureCache::get(const std::string& key,
                                             const std::function<Surface()>& make) {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&key](const Entry& entry) { return entry.key == key; });
  if (found != entries_.end()) {
    entries_.splice(entries_.begin(), entries_, found);
  } else if (const Surface image = make()) {
    Texture texture(
        checked(SDL_CreateTextureFromSurface(&renderer_, image.get()), "make a texture"));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    entries_.push_front({key, std::move(texture), image->w, image->h, image->format->Amask == 0});
  } else {
    entries_.push_front({key, nullptr});
  }
  entries_.front().last_frame = frame_;
  return entries_.front();
}

void TextureCache::end_frame() {
  std::size_t total = 0;
  entries_.remove_if([&](const Entry& entry) {
    total += entry.bytes();
    return total > budget_ && entry.last_frame != frame_;
  });
  ++frame_;
}

}  // namespace latchkey
