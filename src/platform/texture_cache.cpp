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
    upload(add(key, std::move(image)));
  } else {
    entries_.push_front({key, nullptr, nullptr});
  }
  entries_.front().last_frame = frame_;
  return entries_.front();
}

bool TextureCache::contains(const std::string& key) const {
  return std::find_if(entries_.begin(), entries_.end(), with_key(key)) != entries_.end();
}

void TextureCache::set_reach(const std::vector<std::string>& keys) {
  for (Entry& entry : entries_) {
    entry.in_reach = std::find(keys.begin(), keys.end(), entry.key) != keys.end();
  }
}

void TextureCache::offer(std::string key, Surface image) {
  add(std::move(key), std::move(image)).in_reach = true;
  if (drop_beyond_budget(frame_ == 0 ? 0 : frame_ - 1) > budget_) entries_.pop_front();
}

TextureCache::Entry& TextureCache::add(std::string key, Surface image) {
  const int width = image->w;
  const int height = image->h;
  const bool opaque = image->format->Amask == 0;
  return entries_.emplace_front(
      Entry{std::move(key), nullptr, std::move(image), width, height, opaque});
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
  drop_beyond_budget(frame_);
  ++frame_;
}

std::size_t TextureCache::drop_beyond_budget(unsigned spared_frame) {
  std::size_t total = 0;
  for (const Entry& entry : entries_) total += entry.bytes();
  for (auto entry = entries_.end(); total > budget_ && entry != entries_.begin();) {
    --entry;
    if (entry->in_reach || (entry->last_frame && *entry->last_frame >= spared_frame)) continue;
    total -= entry->bytes();
    entry = entries_.erase(entry);
  }
  return total;
}

}  // namespace latchkey
