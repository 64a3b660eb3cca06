#include "platform/texture_cache.h"

#include <algorithm>
#include <utility>

namespace latchkey {
namespace {

auto with_key(const std::string& key) {
  return [&key](const TextureCache::Entry& entry) { return entry.key == key; };
}

}  // namespace

std::size_t TextureCache::Entry::bytes() const {
  return sizeof(Entry) + std::size_t{4} * width * height;
}

const TextureCache::Entry& TextureCache::get(const std::string& key,
                                             const std::function<Surface()>& make) {
  if (const auto found = std::find_if(entries_.begin(), entries_.end(), with_key(key));
      found != entries_.end()) {
    entries_.splice(entries_.begin(), entries_, found);
    if (found->ahead) upload(*found);
  } else if (Surface image = make()) {
    offer(key, std::move(image));
    upload(entries_.front());
  } else {
    entries_.push_front({key, nullptr, nullptr});
  }
  entries_.front().last_frame = frame_;
  return entries_.front();
}

bool TextureCache::contains(const std::string& key) const {
  return std::find_if(entries_.begin(), entries_.end(), with_key(key)) != entries_.end();
}

void TextureCache::offer(std::string key, Surface image) {
  const int width = image->w;
  const int height = image->h;
  const bool opaque = image->format->Amask == 0;
  entries_.push_front({std::move(key), nullptr, std::move(image), width, height, opaque});
}

bool TextureCache::upload_ahead() {
  const auto waiting = std::find_if(entries_.begin(), entries_.end(),
                                    [](const Entry& entry) { return entry.ahead != nullptr; });
  if (waiting == entries_.end()) return false;
  upload(*waiting);
  return true;
}

void TextureCache::upload(Entry& entry) {
  entry.texture.reset(
      checked(SDL_CreateTextureFromSurface(&renderer_, entry.ahead.get()), "make a texture"));
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  entry.ahead.reset();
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
