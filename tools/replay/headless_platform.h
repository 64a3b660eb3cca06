// A platform that touches nothing outside the process and keeps a record of what it was asked.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/local_banner.h"
#include "runtime/services.h"

namespace latchkey {

struct RecordedAudio final : Audio {
  struct Playback {
    std::string sound;
    int repeats = 0;
    bool playing = true;
  };

  void set_ambient_mode() override { ambient = true; }
  void set_volume(double value) override { volume = value; }
  void play(std::string_view sound) override { sounds.emplace_back(sound); }
  std::unique_ptr<SoundChannel> loop(std::string_view sound, int repeats) override;

  [[nodiscard]] int music_playing() const;

  bool ambient = false;
  double volume = 1;
  bool can_loop = true;             // false: `loop` gives null, as without a device
  std::vector<std::string> sounds;  // effects and music, in the order in which they began
  std::vector<Playback> music;
};

struct MemoryStore final : Store {
  using Keys = std::set<std::string, std::less<>>;

  [[nodiscard]] std::size_t size() const override { return keys.size(); }
  [[nodiscard]] bool read(std::string_view key) const override { return keys.contains(key); }
  void write(std::string_view key) override { keys.emplace(key); }
  void flush() override;

  std::string name;
  Keys keys;
  Keys flushed;  // what a restart would find
  int flushes = 0;
};

struct RecordedBrowser final : Browser {
  void open(std::string_view address) override { pages.emplace_back(address); }

  std::vector<std::string> pages;
};

struct HeadlessPlatform final : Platform {
  RecordedAudio& audio() override { return recorded_audio; }
  RecordedBrowser& browser() override { return recorded_browser; }
  Store& open_store(std::string_view name) override;
  Banner& create_banner(std::string_view ad_unit) override;
  [[nodiscard]] PixelSize full_screen_size() const override { return screen; }

  RecordedAudio recorded_audio;
  RecordedBrowser recorded_browser;
  MemoryStore store;
  // It reports its creative when `banner.offer(size)` is called.
  LocalBanner banner;
  std::string banner_ad_unit;
  PixelSize screen{kStageWidth, kStageHeight};
};

}  // namespace latchkey
