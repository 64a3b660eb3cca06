/*
 * Keeps pictures and their textures in a list, newest use or arrival in front, and erases from the
 * back to stay within a budget of bytes. During a frame get() finds or makes each picture and
 * stamps it with the frame's number; end_frame() then trims and moves the number on. Between
 * frames keep_in_reach() picks what to decode ahead, offer() takes the results in, and
 * upload_ahead() makes their textures.
 */
#include "platform/texture_cache.h"

#include <algorithm>
#include <utility>

namespace latchkey {
namespace {

auto with_key(const std::string& key) {
  return [&key](const TextureCache::Entry& entry) { return entry.key == key; };
}

// The product starts as size_t, so that large sizes do not overflow an int. A failed query leaves
// both sizes 0, and so 0 bytes.
std::size_t texture_bytes(SDL_Texture* texture) {
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  return std::size_t{4} * width * height;
}

}  // namespace

// A picture in planes keeps them beside its texture, so both count; any other is held as pixels or
// as a texture, not both. A texture of 100 by 50 counts 20000 bytes.
std::size_t TextureCache::Entry::bytes() const {
  const std::size_t pixels = std::size_t{4} * width * height;
  if (in_planes()) return sizeof(Entry) + picture.bytes() + (texture ? pixels : 0);
  return sizeof(Entry) + (picture ? picture.bytes() : pixels);
}

// An empty picture is kept as an entry without a texture, so that make is not run again at each
// call. Nothing is dropped here: the total may pass the budget until end_frame().
const TextureCache::Entry& TextureCache::get(const std::string& key,
                                             const std::function<Picture()>& make) {
  if (const auto found = std::find_if(entries_.begin(), entries_.end(), with_key(key));
      found != entries_.end()) {
    entries_.splice(entries_.begin(), entries_, found);
    if (!found->texture && found->picture) upload(*found);
  } else if (Picture image = make()) {
    upload(add(key, std::move(image)));
  } else {
    entries_.push_front({key, nullptr, {}});
  }
  entries_.front().last_frame = frame_;
  return entries_.front();
}

bool TextureCache::contains(const std::string& key) const {
  return std::find_if(entries_.begin(), entries_.end(), with_key(key)) != entries_.end();
}

std::vector<std::string> TextureCache::keep_in_reach(
    const std::vector<std::string>& keys,
    const std::function<std::size_t(const std::string&)>& estimate) {
  std::size_t held = spare_ ? texture_bytes(spare_.get()) : 0;
  for (Entry& entry : entries_) {
    entry.in_reach = false;
    if (in_last_frame(entry)) held += entry.bytes();
  }
  // Keys are served in their order. With a room of 40, keys of 30, 20 and 10 bytes leave 10, are
  // passed over, and leave 0.
  std::size_t room = budget_ > held ? budget_ - held : 0;
  std::size_t coming = 0;
  std::vector<std::string> lacking;
  for (const std::string& key : keys) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), with_key(key));
    const bool counted = found != entries_.end() && in_last_frame(*found);
    const std::size_t bytes = counted                   ? 0
                              : found != entries_.end() ? found->bytes()
                                                        : estimate(key) + sizeof(Entry);
    // A later one, less likely, may still fit where this does not.
    if (bytes > room) continue;
    room -= bytes;
    if (found == entries_.end()) {
      lacking.push_back(key);
      coming += bytes;
    } else {
      found->in_reach = true;
    }
  }
  // Room is made before they are decoded, so that they and what they replace are never held
  // together.
  drop_beyond_budget(frame_ == 0 ? 0 : frame_ - 1, coming);
  return lacking;
}

// Stamping what is shown before it is drawn spares it from the drop; the marks of reach are
// cleared, so all else may go.
void TextureCache::make_room(const std::vector<std::string>& shown, std::size_t coming) {
  for (Entry& entry : entries_) {
    entry.in_reach = false;
    if (std::find(shown.begin(), shown.end(), entry.key) != shown.end()) entry.last_frame = frame_;
  }
  drop_beyond_budget(frame_, coming);
}

void TextureCache::offer(std::string key, Picture image) {
  add(std::move(key), std::move(image)).in_reach = true;
  // The newcomer is marked in reach, so the drop passes it over. If the rest that is spared leaves
  // too little room, it is the newcomer, still in front, that goes.
  if (drop_beyond_budget(frame_ == 0 ? 0 : frame_ - 1) > budget_) entries_.pop_front();
}

// Does not look for the key: callers add only what is not yet held. The sizes are read first
// because the image is moved from before the later initialisers run.
TextureCache::Entry& TextureCache::add(std::string key, Picture image) {
  const int width = image.width;
  const int height = image.height;
  const bool opaque = image.opaque();
  return entries_.emplace_front(
      Entry{std::move(key), nullptr, std::move(image), width, height, opaque});
}

bool TextureCache::upload_ahead() {
  const auto waiting = std::find_if(entries_.begin(), entries_.end(), [](const Entry& entry) {
    return entry.picture.pixels != nullptr;
  });
  if (waiting == entries_.end()) return false;
  upload(*waiting);
  return true;
}

// Planes are kept, so that a texture given up can be made again without decoding; pixels are let
// go once the texture has them.
void TextureCache::upload(Entry& entry) {
  if (entry.in_planes()) {
    entry.texture = texture_from_planes(entry.picture);
  } else {
    entry.texture.reset(checked(
        SDL_CreateTextureFromSurface(&renderer_, entry.picture.pixels.get()), "make a texture"));
    entry.picture = {};
  }
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
}

// SDL's own textures in planes would keep both the planes and the pixels of the software
// renderer. So the planes become pixels once, straight into a texture of the software renderer,
// or through a picture's worth of pixels into another renderer's.
Texture TextureCache::texture_from_planes(const Picture& picture) {
  constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGB888;
  const bool software = is_software(renderer_);
  const int access = software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  // Only entries in planes give up textures, so a spare already has the right format and access,
  // and just its size is compared.
  Texture texture = std::move(spare_);
  int width = 0;
  int height = 0;
  if (!texture || SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height) != 0 ||
      width != picture.width || height != picture.height) {
    texture.reset(
        checked(SDL_CreateTexture(&renderer_, kFormat, access, picture.width, picture.height),
                "make a texture"));
  }
  const auto convert = [&](void* pixels, int pitch) {
    if (SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_IYUV,
                          picture.planes.data(), picture.width, kFormat, pixels, pitch) != 0) {
      throw_sdl_error("turn a picture's planes into pixels");
    }
  };
  if (software) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) {
      throw_sdl_error("fill a texture");
    }
    convert(pixels, pitch);
    SDL_UnlockTexture(texture.get());
  } else {
    const Surface pixels = opaque_surface(picture.width, picture.height);
    convert(pixels->pixels, pixels->pitch);
    SDL_UpdateTexture(texture.get(), nullptr, pixels->pixels, pixels->pitch);
  }
  return texture;
}

// There is one spare at most: a newer one frees the older.
void TextureCache::give_up_texture(Entry& entry) {
  if (entry.texture) spare_ = std::move(entry.texture);
}

// The number moves on last, because both steps before it must still recognise this frame's
// pictures.
void TextureCache::end_frame() {
  for (Entry& entry : entries_) {
    if (entry.in_planes() && entry.last_frame != frame_) give_up_texture(entry);
  }
  drop_beyond_budget(frame_);
  ++frame_;
}

// Returns the bytes left, which exceed the limit if too much is spared. With a budget of 100 and
// 30 coming, the limit is 70: a total of 90 loses an unspared 20 at the back and stops.
std::size_t TextureCache::drop_beyond_budget(unsigned spared_frame, std::size_t coming) {
  const std::size_t budget = budget_ > coming ? budget_ - coming : 0;
  std::size_t total = 0;
  for (const Entry& entry : entries_) total += entry.bytes();
  if (spare_) total += texture_bytes(spare_.get());
  for (auto entry = entries_.end(); total > budget && entry != entries_.begin();) {
    --entry;
    if (entry->in_reach || (entry->last_frame && *entry->last_frame >= spared_frame)) continue;
    if (entry->in_planes()) give_up_texture(*entry);  // which stays in memory, as a spare
    total -= entry->bytes();
    // erase gives the entry behind, from which the next decrement reaches the one in front.
    entry = entries_.erase(entry);
  }
  return total;
}

}  // namespace latchkey
