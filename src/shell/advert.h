#pragma once

#include "runtime/services.h"

namespace latchkey {

// Asks for the banner. Whenever a creative has loaded, it is shown at the bottom centre.
void start_advert(Platform& platform);

}  // namespace latchkey
