#pragma once

#include "runtime/clip.h"
#include "runtime/services.h"
#include "shell/speaker.h"

namespace latchkey {

// The in-level button that offers a walkthrough video, and the prompt that it opens.
class WalkthroughPrompt {
 public:
  WalkthroughPrompt(Clip& screens, Browser& browser, Speaker& speaker)
      : screens_(screens), browser_(browser), speaker_(speaker) {}

  // Closes the prompt, which from now on is about this level.
  void offer(int level);

 private:
  void set_open(bool open);

  Clip& screens_;
  Browser& browser_;
  Speaker& speaker_;
};

}  // namespace latchkey
