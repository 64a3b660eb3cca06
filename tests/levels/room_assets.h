#pragma once

#include <set>
#include <string>

#include "rooms/catalogue.h"
#include "tests/levels/player.h"

namespace latchkey {

// What a room's layout adds to the shell's.
struct RoomAssets {
  explicit RoomAssets(const CatalogueEntry& room);

  std::set<Spot> spots;
  std::set<std::string> hotspots;
  std::set<std::string> items;
};

// Every picture that an object names, at any depth.
[[nodiscard]] std::set<std::string> pictures_in(const ObjectLayout& clip);

}  // namespace latchkey
