#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "platform/images.h"

namespace latchkey {

// Keeps the textures of the latest frames, so that going back a view decodes nothing, and the
// pictures decoded ahead of a tap, until its bytes pass a budget. What the next tap may show stays
// before anything else.
class TextureCache {
 public:
  struct Entry {
    std::string key;
    Texture texture;  // null when there is nothing to draw, or while it waits in planes undrawn
    // Pixels decoded and not yet made a texture, or the planes that the picture waits in for good,
    // to become a texture whenever a frame draws it.
    Picture picture;
    int width = 0;
    int height = 0;
    bool opaque = false;
    bool in_reach = false;                              // of the next tap
    std::optional<unsigned> last_frame = std::nullopt;  // in which it was last drawn

    [[nodiscard]] bool in_planes() const { return !picture.planes.empty(); }
    [[nodiscard]] std::size_t bytes() const;
  };

  TextureCache(SDL_Renderer& renderer, std::size_t budget_bytes)
      : renderer_(renderer), budget_(budget_bytes) {}

  // Calls `make` if the key is new. The entry lasts at least until the end of the frame.
  const Entry& get(const std::string& key, const std::function<Picture()>& make);
  [[nodiscard]] bool contains(const std::string& key) const;
  // Tells what the next tap may show, the likeliest first, in place of what the last one might
  // have. Of those, it keeps what the budget has room for beside the last frame drawn, which stays
  // whatever else comes, and lets the rest go. Returns those kept that it lacks, to be decoded
  // ahead, `estimate` saying the bytes that each will hold.
  std::vector<std::string> keep_in_reach(
      const std::vector<std::string>& keys,
      const std::function<std::size_t(const std::string&)>& estimate);
  // Before a frame that lacks pictures, `coming` bytes of them: lets go of what neither it shows,
  // by `shown`, nor the last tap's reach need keep now that the tap is made, so that what it lacks
  // and what it replaces are never held together.
  void make_room(const std::vector<std::string>& shown, std::size_t coming);
  // A picture decoded ahead, in reach. It counts as the latest, and makes room by dropping the
  // entries unused for longest, but none of the last frame's or in reach; else it goes itself.
  void offer(std::string key, Picture image);
  // Makes the texture of one picture decoded ahead as pixels; false if there is none. Those in
  // planes wait for the frame that draws them, in their smaller form.
  bool upload_ahead();
  // Drops the entries unused for longest until the rest fit the budget, but none of this frame's
  // or in reach. Those in planes that this frame did not draw give up their textures, and are
  // turned into pixels again when drawn: a millisecond at 1920 x 1080, for 4 bytes a pixel saved.
  void end_frame();
  void clear() {
    entries_.clear();
    spare_.reset();
  }
  // Takes effect at the end of the frame.
  void set_budget(std::size_t bytes) { budget_ = bytes; }

 private:
  Entry& add(std::string key, Picture image);
  void upload(Entry& entry);
  Texture texture_from_planes(const Picture& picture);
  void give_up_texture(Entry& entry);
  [[nodiscard]] bool in_last_frame(const Entry& entry) const {
    return entry.last_frame && *entry.last_frame + 1 >= frame_;
  }
  // Spares the entries in reach or drawn in this frame or later, and says what is left. Leaves
  // room for `coming` bytes more.
  std::size_t drop_beyond_budget(unsigned spared_frame, std::size_t coming = 0);

  SDL_Renderer& renderer_;
  std::size_t budget_;
  unsigned frame_ = 0;
  std::list<Entry> entries_;  // the latest first
  // The last texture that planes were turned into and that no entry holds now. Views are of few
  // sizes, so the next fills it again, where a new one would cost a fault for each of its pages.
  Texture spare_;
};

}  // namespace latchkey
