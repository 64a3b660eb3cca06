#pragma once

#include <memory>

#include "rooms/common/sounds.h"
#include "runtime/services.h"
#include "runtime/stage.h"

namespace latchkey {

// The effects, the music, and the toggle that silences both.
class Speaker {
 public:
  Speaker(Audio& audio, Stage& stage);

  void play(Sound sound);

  // From its beginning, in place of any that is playing.
  void start_music();
  // Leaves the music alone if it has ever been started, even if it is stopped now.
  void start_music_once();
  void stop_music();

 private:
  void set_up_toggle(Clip& toggle);
  void set_sound_on(bool on);

  Audio& audio_;
  std::unique_ptr<SoundChannel> music_;
  bool isound_ = true;
};

}  // namespace latchkey
