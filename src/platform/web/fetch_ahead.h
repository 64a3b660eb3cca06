#pragma once

#include <string>
#include <vector>

#include "runtime/stage.h"

namespace latchkey {

// The pictures that the next taps may show, nearest first, for a browser to fetch ahead of need:
// those of the shown screen's room by how far their screen lies from it, then its close-ups; from
// a menu, the menus' pictures and the first screen of every level.
[[nodiscard]] std::vector<std::string> pictures_ahead(const Stage& stage);

}  // namespace latchkey
