// Level 11: a playroom. A toy car with a magnet taped on, driven by its remote control, fetches the
// door's key from the ball pit.
#include "rooms/common/room.h"

namespace latchkey {
namespace {

struct State {
  Item key1, tape, bat, bats, scissors, remote, map, car, carb, car2, magnet, key2;
  bool bat1_pos = false;      // the trunk's battery is taken
  bool bat2_pos = false;      // the battery among the cubes is taken
  bool ipuz = false;          // the box's tiles are solved
  bool ihouse = false;        // the house's squares are solved
  bool remote2_test = false;  // the car has come back with the key
};

class Playroom final : public RoomWith<State> {
 public:
  explicit Playroom(const World& world) : RoomWith(world) {
    item("s12_key1", key1, plain());
    item("s12_tape", tape, tool());
    item("s12_bat", bat, tool());
    item("s12_bats", bats, tool());
    item("s12_scissors", scissors, plain());
    item("s12_remote", remote, shows(unless(bats.test, closeup(65))));
    item("s12_map", map, shows({sndPaperflip, closeup(64)}));
    item("s12_car", car, shows(closeup(69)));
    item("s12_carb", carb, shows(closeup(70)));
    item("s12_car2", car2, plain());
    item("s12_magnet", magnet, tool());
    item("s12_key2", key2, plain());
    // The pictures follow the batteries taken, the solved house and the car's runs in the pit.
    flag("bat1_pos_12", bat1_pos);
    flag("bat2_pos_12", bat2_pos);
    flag("ihouse_12", ihouse);
    flag("remote2_test_12", remote2_test);

    on("f12_back1", back(420));  // the whole playroom
    on("f12_back2", back(421));  // the shelf
    on("f12_rack", navigate(421));
    alias("s12_rack2", "f12_rack");
    on("f12_pebolim", navigate(438));  // the table football

    // The key in the horse's saddlebag opens the drawer with the tape. The other has the scissors.
    on("f12_horse", navigate(439));
    on("f12_horse2", navigate(until_taken(key1, 440, 441)));
    on("f12_getkey1", pick_up(key1, 441));
    on("f12_back4", back(439));
    on("f12_drwrs", navigate(442));
    on("f12_opendrwr1", mover(sndOpencloset, until_taken(scissors, 443, 444)));
    on("f12_getscissors", pick_up(scissors, 444));
    on("f12_opendrwr2", key_lock(key1, sndOpencloset, until_taken(tape, 445, 446)));
    on("f12_gettape", pick_up(tape, 446));
    on("f12_closedrwr", mover(sndClosecloset, 442));

    // The gift is the remote control.
    on("f12_gift", navigate(when(scissors.test, 427).otherwise(426)));
    on("f12_usescissors", use(scissors, sndBlade, 427));
    on("f12_opengift", mover(sndMove1, until_taken(remote, 428, 429)));
    on("f12_getremote", pick_up(remote, 429));
    on("f12_closegift", mover(sndClosebox, 427));

    // Its batteries are in the trunk and among the cubes by the door.
    on("f12_trunk", navigate(when(bat1_pos, 423).otherwise(422)));
    on("f12_getbat1", pick_up_part(bat1_pos, bat2_pos, bat, bats, 423));
    on("f12_door", navigate(452));
    on("f12_cubes", navigate(when(bat2_pos, 454).otherwise(453)));
    on("f12_getbat2", pick_up_part(bat2_pos, bat1_pos, bat, bats, 454));
    on("f12_back5", back(452));
    on("f12_rem2", closeup(66));                   // turns it over
    on("f12_rem3", mover(sndMove1, closeup(67)));  // takes off its hatch
    on("f12_rem4", use(bats, sndTick, closeup(68)).otherwise({sndClosebox, closeup(66)}));
    on("f12_rem5", close_examine());

    // The tiles open the box, which holds the magnet.
    on("f12_box", navigate(430));
    on("f12_openbox", mover(sndMove1, when(ipuz, until_taken(magnet, 432, 433)).otherwise(431)));
    on("f12_puz", rotation_puzzle(90, sndLock, "s12_tiles", solve(ipuz, sndMove1, 432)));
    alias("s12_puz#", "f12_puz");
    on("f12_getmagnet", pick_up(magnet, 433));
    on("f12_closebox", mover(sndClosebox, 430));

    // The map under the elephant shows the squares of the house, which holds the car.
    on("f12_elephant", navigate(until_taken(map, 424, 425)));
    on("f12_getmap", pick_up(map, 425));
    on("f12_house", navigate(434));
    on("f12_openhouse", combination_lock(ihouse, sndOpenbox, until_taken(car, 435, 436), 437));
    on("f12_sqr", rotation_puzzle(180, sndTick, "s12_squares",
                                  solve(ihouse, sndOpenbox, {discard(map), deselect(), 435})));
    alias("s12_sqr#", "f12_sqr");
    on("f12_back3", back(434));
    on("f12_getcar", pick_up(car, 436));
    on("f12_closehouse", mover(sndClosebox, 434));

    // The car drives into the ball pit's tunnel and out again, with or without the batteries.
    on("f12_usemagnet", combine(magnet, car, carb, sndTick, closeup(70)));
    on("f12_usetape", combine(tape, carb, car2, sndGetitem, closeup(71)));
    on("f12_balls", navigate(when(key2.pos, 448)
                                 .or_when(remote2_test, 451)
                                 .or_when(remote.test, 450)
                                 .or_when(car2.test, 449)
                                 .otherwise(447)));
    on("f12_usecar2", use(car2, sndClick, 449));
    on("f12_useremote", when(remote.foc, {sndToy, set(remote.test), 450}));
    on("f12_useremote2", use(remote, sndToy, {set(remote2_test), 451}));
    on("f12_getkey2", pick_up(key2, 448));

    on("f12_opendoor", key_lock(key2, sndOpendoor, 455));
    on("f12_endlevel", complete_level());
  }
};

}  // namespace

std::unique_ptr<Room> make_room12(const World& world) { return std::make_unique<Playroom>(world); }

}  // namespace latchkey
