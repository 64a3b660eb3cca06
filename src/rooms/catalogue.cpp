/*
 * Ties each level to its room's number and to the function that makes the room, in one constant
 * table, and derives the name of a room's folder from its number.
 */
#include "rooms/catalogue.h"

namespace latchkey {

using RoomMaker = std::unique_ptr<Room>(const World&);

// RoomMaker is a function type, not a pointer, so these are declarations of functions. The table
// takes their addresses, so each must be defined somewhere for the program to link.
RoomMaker make_room01, make_room02, make_room03, make_room04, make_room05, make_room06, make_room07,
    make_room08, make_room09, make_room10, make_room11, make_room12, make_room13, make_room14,
    make_room15, make_room16, make_room17, make_room18, make_room19, make_room20;

// The table is static, so the span stays valid after the return. Rows are in order of level, level
// 1 at index 0. The compiler does not check that a row's room and make agree.
std::span<const CatalogueEntry> catalogue() {
  // clang-format off
  static constexpr CatalogueEntry kRooms[] = {
      {.level = 1, .room = 15, .make = make_room15},
      {.level = 2, .room = 16, .make = make_room16},
      {.level = 3, .room = 11, .make = make_room11},
      {.level = 4, .room = 18, .make = make_room18},
      {.level = 5, .room = 17, .make = make_room17},
      {.level = 6, .room = 3, .make = make_room03},
      {.level = 7, .room = 1, .make = make_room01},
      {.level = 8, .room = 2, .make = make_room02},
      {.level = 9, .room = 4, .make = make_room04},
      {.level = 10, .room = 7, .make = make_room07},
      {.level = 11, .room = 12, .make = make_room12},
      {.level = 12, .room = 5, .make = make_room05},
      {.level = 13, .room = 14, .make = make_room14},
      {.level = 14, .room = 13, .make = make_room13},
      {.level = 15, .room = 6, .make = make_room06},
      {.level = 16, .room = 8, .make = make_room08},
      {.level = 17, .room = 19, .make = make_room19},
      {.level = 18, .room = 20, .make = make_room20},
      {.level = 19, .room = 9, .make = make_room09},
      {.level = 20, .room = 10, .make = make_room10},
  };
  // clang-format on
  return kRooms;
}

// Room numbers below 10 get a zero in front: 3 gives "room03".
std::string CatalogueEntry::folder() const {
  return (room < 10 ? "room0" : "room") + std::to_string(room);
}

}  // namespace latchkey
