/*
 * Plays effects and music and keeps the sound's on/off state. Switching the sound off sets the
 * volume to 0 and stops no channel, so switching it on again only has to restore 0.4. The
 * soundfx_mc toggles get their handlers from set_up_toggle() and share isound_.
 */
#include "shell/speaker.h"

namespace latchkey {
namespace {

constexpr double kVolume = 0.4;
constexpr int kMusicRepeats = 9999;
constexpr int kSoundOnView = 1;
constexpr int kSoundOffView = 2;

}  // namespace

Speaker::Speaker(Audio& audio, Stage& stage) : audio_(audio) {
  audio_.set_ambient_mode();
  set_sound_on(true);
  stage.define_clip("soundfx_mc", [this](Clip& toggle) { set_up_toggle(toggle); });
}

void Speaker::play(Sound sound) { audio_.play(file_name(sound)); }

void Speaker::start_music() {
  stop_music();
  music_ = audio_.loop(file_name(sndMusic), kMusicRepeats);
}

void Speaker::start_music_once() {
  if (!music_) start_music();
}

void Speaker::stop_music() {
  // The stopped channel is kept, because start_music_once() takes a non-null music_ to mean that
  // the music has been started before.
  if (music_) music_->stop();
}

void Speaker::set_up_toggle(Clip& toggle) {
  toggle.on_view(kSoundOnView, [this](Clip& clip) {
    // isound_ belongs to the speaker, not to the clip, so a toggle that comes up in its "on" view
    // while the sound is off corrects itself here.
    if (!isound_) return clip.show(kSoundOffView);
    clip.get("soundfxoff_btn").on_click([this, &clip](Object&) {
      set_sound_on(false);
      clip.show(kSoundOffView);
    });
  });
  toggle.on_view(kSoundOffView, [this](Clip& clip) {
    clip.get("soundfxon_btn").on_click([this, &clip](Object&) {
      play(sndBeep);
      set_sound_on(true);
      clip.show(kSoundOnView);
    });
  });
}

void Speaker::set_sound_on(bool on) {
  isound_ = on;
  audio_.set_volume(on ? kVolume : 0);
}

}  // namespace latchkey
