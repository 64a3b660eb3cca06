// What the game asks of the world outside. The SDL platform and the replay tool each provide one
// set of these.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace latchkey {

// One playback of the music. Letting go of it does not stop it.
class SoundChannel {
 public:
  virtual ~SoundChannel() = default;
  virtual void stop() = 0;
};

// Sounds are named by their file in assets/sounds, without the ending: "sndgetitem".
class Audio {
 public:
  virtual ~Audio() = default;
  // Ambient sound mixes with what other applications play.
  virtual void set_ambient_mode() = 0;
  // Scales every playback, present and future; 0 to 1.
  virtual void set_volume(double volume) = 0;
  // Plays an effect once, over whatever is sounding.
  virtual void play(std::string_view sound) = 0;
  // Plays music from its start, `repeats` times over. Null when it cannot be played.
  virtual std::unique_ptr<SoundChannel> loop(std::string_view sound, int repeats) = 0;
};

// A set of keys that outlives the run. A key is either true or absent.
class Store {
 public:
  virtual ~Store() = default;
  [[nodiscard]] virtual std::size_t size() const = 0;
  [[nodiscard]] virtual bool read(std::string_view key) const = 0;
  virtual void write(std::string_view key) = 0;
  virtual void flush() = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open(std::string_view address) = 0;
};

struct PixelSize {
  int width = 0;
  int height = 0;
};

// The advert. It is measured in whole pixels of the full screen, not in stage units.
class Banner {
 public:
  virtual ~Banner() = default;
  // The handler runs from the event loop once a creative has loaded, and again whenever the
  // creative's size or the screen's has changed.
  virtual void on_loaded(std::function<void()> handler) = 0;
  virtual void load() = 0;
  [[nodiscard]] virtual PixelSize creative_size() const = 0;
  [[nodiscard]] virtual int width() const = 0;
  virtual void set_width(int width) = 0;
  virtual void move_to(int x, int y) = 0;
  virtual void show() = 0;
};

// Everything it hands out lives as long as it does.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual Audio& audio() = 0;
  virtual Browser& browser() = 0;
  virtual Store& open_store(std::string_view name) = 0;
  // A banner of the standard size, 320 x 50 stage units.
  virtual Banner& create_banner(std::string_view ad_unit) = 0;
  [[nodiscard]] virtual PixelSize full_screen_size() const = 0;
};

}  // namespace latchkey
