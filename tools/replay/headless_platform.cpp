/*
 * Stands in for the sound, store and banner of a device by writing each request into plain
 * members.
 */
#include "replay/headless_platform.h"

#include <algorithm>

namespace latchkey {
namespace {

class RecordedChannel final : public SoundChannel {
 public:
  // Holds an index and not a reference to the entry, because a later `push_back` may move the
  // entries. The audio must outlive the channel.
  RecordedChannel(RecordedAudio& audio, std::size_t playback)
      : audio_(audio), playback_(playback) {}

  void stop() override { audio_.music.at(playback_).playing = false; }

 private:
  RecordedAudio& audio_;
  std::size_t playback_;
};

}  // namespace

std::unique_ptr<SoundChannel> RecordedAudio::loop(std::string_view sound, int repeats) {
  if (!can_loop) return nullptr;
  play(sound);
  music.push_back({std::string(sound), repeats});
  return std::make_unique<RecordedChannel>(*this, music.size() - 1);
}

int RecordedAudio::music_playing() const {
  return static_cast<int>(std::ranges::count(music, true, &Playback::playing));
}

void MemoryStore::flush() {
  // Keys written after the last flush are missing from this copy, just as a restart would lose
  // them.
  flushed = keys;
  ++flushes;
}

Store& HeadlessPlatform::open_store(std::string_view name) {
  store.name = name;
  return store;
}

Banner& HeadlessPlatform::create_banner(std::string_view ad_unit) {
  banner_ad_unit = ad_unit;
  return banner;
}

}  // namespace latchkey
