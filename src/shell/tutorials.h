#pragma once

#include <memory>

#include "rooms/common/room.h"
#include "shell/progress.h"

namespace latchkey {

// Each tutorial is one screen with a clip on it, whose views lead through a level tap by tap. The
// items and slots that they show are pictures of their own.
[[nodiscard]] std::unique_ptr<Room> make_tutorial1(const World& world, Progress& progress);
[[nodiscard]] std::unique_ptr<Room> make_tutorial2(const World& world, Progress& progress);

}  // namespace latchkey
