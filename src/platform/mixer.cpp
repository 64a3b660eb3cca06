#include "platform/mixer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <utility>

#include "platform/report.h"

namespace latchkey {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

// Shuts standard error while it lives. Without a sound card ALSA fills it with complaints, and SDL
// has no way to ask it not to.
class Hush {
 public:
  Hush() {
    if (saved_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;
  ~Hush() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = dup(STDERR_FILENO);
};

}  // namespace

class Mixer::MusicChannel final : public SoundChannel {
 public:
  explicit MusicChannel(Mixer& mixer) : mixer_(mixer), start_(mixer.music_starts_) {}

  // Once later music has taken its place, this playback has nothing left to stop.
  void stop() override {
    if (start_ != mixer_.music_starts_) return;
    Mix_HaltMusic();
    mixer_.waiting_.reset();
  }

 private:
  Mixer& mixer_;
  unsigned start_;
};

Mixer::Mixer(std::string sounds_folder, AtHand at_hand)
    : folder_(std::move(sounds_folder)), at_hand_(std::move(at_hand)) {}

Mixer::~Mixer() {
  effects_.clear();
  music_.clear();
  if (has_device_ == true) Mix_CloseAudio();
  if (has_device_.has_value()) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool Mixer::open_device() {
  if (!has_device_.has_value()) {
    const Hush hush;
    has_device_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                  Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    apply_volume();
  }
  return *has_device_;
}

// Null without a device, and for a bad file, which is reported the first time.
auto* Mixer::load(auto& sounds, std::string_view sound, auto read_file) {
  const auto [entry, is_new] = sounds.try_emplace(std::string(sound));
  if (is_new && open_device()) {
    const std::string path = folder_ + "/" + entry->first + ".ogg";
    try {
      entry->second.reset(read_file(open_sdl_file(path), 1));
      if (!entry->second) report(path + ": " + Mix_GetError());
    } catch (const FileError& error) {
      report(error.what());
    }
  }
  return entry->second.get();
}

void Mixer::set_ambient_mode() { SDL_SetHint(SDL_HINT_AUDIO_CATEGORY, "ambient"); }

void Mixer::set_volume(double volume) {
  volume_ = volume;
  apply_volume();
}

void Mixer::apply_volume() const {
  if (has_device_ != true) return;
  const int level = static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME));
  Mix_Volume(-1, level);
  Mix_VolumeMusic(level);
}

void Mixer::play(std::string_view sound) {
  // Played late, it would no longer belong to the tap that asked for it.
  if (!at_hand_(sound)) return;
  Mix_Chunk* effect = load(effects_, sound, Mix_LoadWAV_RW);
  if (!effect) return;
  if (const int channels = Mix_AllocateChannels(-1); Mix_Playing(-1) == channels) {
    Mix_AllocateChannels(2 * channels);
    apply_volume();
  }
  Mix_PlayChannel(-1, effect, 0);
}

std::unique_ptr<SoundChannel> Mixer::loop(std::string_view sound, int repeats) {
  waiting_.reset();
  if (!at_hand_(sound)) {
    if (!open_device()) return nullptr;
    Mix_HaltMusic();  // as the music that comes would stop it
    waiting_ = Waiting{std::string(sound), repeats};
  } else {
    Mix_Music* music = load(music_, sound, Mix_LoadMUS_RW);
    // For music, unlike for effects, the count is of plays and not of extra plays.
    if (!music || Mix_PlayMusic(music, repeats) != 0) return nullptr;
  }
  ++music_starts_;
  return std::make_unique<MusicChannel>(*this);
}

void Mixer::start_waiting_music() {
  if (!waiting_ || !at_hand_(waiting_->sound)) return;
  const Waiting music = *std::exchange(waiting_, std::nullopt);
  if (Mix_Music* loaded = load(music_, music.sound, Mix_LoadMUS_RW)) {
    Mix_PlayMusic(loaded, music.repeats);
  }
}

}  // namespace latchkey
