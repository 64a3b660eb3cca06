#pragma once

#include "replay/headless_platform.h"
#include "replay/observe.h"
#include "replay/words.h"
#include "runtime/stage.h"

namespace latchkey {

// Checks what follows the word `expect`, and throws with what it found instead. `latest` is what
// the last action played and opened.
void check_expectation(Words words, const Stage& stage, const MemoryStore& store,
                       const Effects& latest);

}  // namespace latchkey
