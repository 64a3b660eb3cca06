// Level 2: a poolside. Sunglasses show how to open the box on the mower, whose bottle opener frees
// the door's key.
#include "rooms/common/room.h"

namespace latchkey {
namespace {

struct State {
  Item stick, glasses, opener, key;
  bool ibox = false;     // the box on the mower is unlocked
  bool ibottle = false;  // the bottle has been spilled
};

class Poolside final : public RoomWith<State> {
 public:
  explicit Poolside(const World& world) : RoomWith(world) {
    item("s16_stick", stick, plain());
    item("s16_glasses", glasses, shows(closeup(76)));
    item("s16_opener", opener, plain());
    item("s16_key", key, plain());

    on("f16_back1", back(545));  // the whole poolside

    on("f16_flowers", navigate(until_taken(stick, 546, 547)));
    on("f16_getstick", pick_up(stick, 547));

    // The stick pulls the glasses within reach (549), and comes back if they are left there.
    on("f16_pool", navigate(until_taken(glasses, 548, 550)));
    on("f16_usestick", borrow(stick, sndWater2, 549));
    on("f16_back3", back({give(stick), 545}));
    on_menu(549, give(stick));
    on("f16_getglasses", pick_up(glasses, 550));

    // The box on the mower: shut (551), its knobs (554), open with the opener (552) or empty (553).
    on("f16_mower", navigate(551));
    on("f16_openbox", combination_lock(ibox, sndMove1, until_taken(opener, 552, 553), 554));
    on("f16_boxbtns", rotation_puzzle(90, sndClick, "s16_knobs",
                                      solve(ibox, sndMove1, {discard(glasses), deselect(), 552})));
    alias("s16_boxbtn#", "f16_boxbtns");
    on("f16_back2", back(551));
    on("f16_getopener", pick_up(opener, 553));
    on("f16_closebox", mover(sndClosebox, 551));

    // The bottle: capped (555), open (556), spilling (557), spilled (558), its key taken (561).
    on("f16_chairs",
       navigate(when(key.pos, 561).or_when(ibottle, 558).or_when(opener.test, 556).otherwise(555)));
    on("f16_useopener", use(opener, sndBlade, 556));
    on("f16_bottle1", unless(key.pos, {sndSpill, set(ibottle), 557}));
    on("f16_getkey", pick_up(key, 556));
    alias("s16_bottle2", "f16_getkey");
    // The pictures follow the knobs and the bottle.
    flag("ibox_16", ibox);
    flag("ibottle_16", ibottle);

    // The door.
    on("f16_door", navigate(559));
    on("f16_opendoor", key_lock(key, sndOpenfridge, 560));
    on("f16_endlevel", complete_level());
  }
};

}  // namespace

std::unique_ptr<Room> make_room16(const World& world) { return std::make_unique<Poolside>(world); }

}  // namespace latchkey
