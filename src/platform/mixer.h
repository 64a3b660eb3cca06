#pragma once

#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdl.h"
#include "runtime/services.h"

namespace latchkey {

// Sound through SDL_mixer. The device is opened for the first sound, which keeps it off the way to
// the first frame; without one, all is silent. There is one music at a time.
class Mixer final : public Audio {
 public:
  // Whether a sound's file can be read yet, where files come over a network. An effect that has
  // not come is left out; music starts once it has come.
  using AtHand = std::function<bool(std::string_view sound)>;

  explicit Mixer(
      std::string sounds_folder, AtHand at_hand = [](std::string_view) { return true; });
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() override;

  void set_ambient_mode() override;
  void set_volume(double volume) override;
  void play(std::string_view sound) override;
  std::unique_ptr<SoundChannel> loop(std::string_view sound, int repeats) override;
  // Plays the music that was asked for before it had come, if it has come now.
  void start_waiting_music();

 private:
  class MusicChannel;

  template <typename T, auto release>
  using Sounds = std::map<std::string, Handle<T, release>, std::less<>>;

  bool open_device();
  void apply_volume() const;
  auto* load(auto& sounds, std::string_view sound, auto read_file);

  struct Waiting {
    std::string sound;
    int repeats;
  };

  std::string folder_;
  AtHand at_hand_;
  std::optional<Waiting> waiting_;
  std::optional<bool> has_device_;  // unknown until the first sound
  double volume_ = 1;
  unsigned music_starts_ = 0;
  Sounds<Mix_Chunk, Mix_FreeChunk> effects_;
  Sounds<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace latchkey
