#pragma once

#include <memory>
#include <span>
#include <string>

namespace latchkey {

class Room;
struct World;

inline constexpr int kLevelCount = 20;

// Rooms are numbered in the order of their screens, levels in the order of play.
struct CatalogueEntry {
  int level = 0;
  int room = 0;
  std::unique_ptr<Room> (*make)(const World&) = nullptr;

  // "room15": its folder in assets/.
  [[nodiscard]] std::string folder() const;
};

[[nodiscard]] std::span<const CatalogueEntry> catalogue();

}  // namespace latchkey
