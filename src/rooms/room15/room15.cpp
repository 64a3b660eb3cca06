// Level 1: a walled garden. Two shovel parts make a shovel, which digs up the gate's key.
#include "rooms/common/room.h"

namespace latchkey {
namespace {

struct State {
  Item shovel1, shovel2, shovel3, key;
};

class Garden final : public RoomWith<State> {
 public:
  explicit Garden(const World& world) : RoomWith(world) {
    item("s15_shovel1", shovel1, tool());
    item("s15_shovel2", shovel2, shows(closeup(74)));
    item("s15_shovel3", shovel3, plain());
    item("s15_key", key, plain());

    on("f15_back1", back(535));  // the whole garden

    // One part lies at the swing and one at the fountain; they are joined in the close-up.
    on("f15_swing", navigate(until_taken(shovel1, 536, 537)));
    on("f15_getshovel1", pick_up(shovel1, 537));
    on("f15_fountain", navigate(until_taken(shovel2, 538, 539)));
    on("f15_getshovel2", pick_up(shovel2, 539));
    on("f15_useshovel1", combine(shovel1, shovel2, shovel3, sndTick, closeup(75)));

    // The flower bed: untouched (540), dug up with the key in sight (541), emptied (542).
    on("f15_plants", navigate(when(shovel3.test, until_taken(key, 541, 542)).otherwise(540)));
    on("f15_useshovel3", use(shovel3, sndBlade, 541));
    on("f15_getkey", pick_up(key, 542));

    // The gate.
    on("f15_gate", navigate(543));
    on("f15_opengate", key_lock(key, sndOpendoor, 544));
    on("f15_endlevel", complete_level());
  }
};

}  // namespace

std::unique_ptr<Room> make_room15(const World& world) { return std::make_unique<Garden>(world); }

}  // namespace latchkey
