// Level 3: a garage. The bike holds the car's key, and the car the clue to the lift's locker. The
// meter in there reads the code of the glove box, which holds the door's key.
#include "rooms/common/room.h"

namespace latchkey {
namespace {

struct State {
  Item wrench, cable, key1, avo, avo2, key2;
  bool iboot = false;  // the boot is released
  bool icode = false;  // the lift's circles are solved
  bool ilock = false;  // the glove box's digits are solved
  std::size_t ch = 0;  // how many circles have been pressed in order
};

class Garage final : public RoomWith<State> {
 public:
  explicit Garage(const World& world) : RoomWith(world) {
    item("s11_wrench", wrench, plain());
    item("s11_cable", cable, tool());
    item("s11_key1", key1, plain());
    item("s11_avo", avo, shows(closeup(62)));
    item("s11_avo2", avo2, plain());
    item("s11_key2", key2, plain());
    // The pictures follow the pressed boot release and the solved glove box's wheels.
    flag("iboot_11", iboot);
    flag("ilock_11", ilock);

    const Step rack = until_taken(wrench, 410, 411);
    on("f11_back1", back(390));  // the whole garage
    on("f11_back2", back(397));  // the shut car
    on("f11_barels", navigate(391));

    // The wrench from the rack undoes the bike's pannier.
    on("f11_rack", navigate(rack));
    on("f11_getwrench", pick_up(wrench, 411));
    on("f11_bike", navigate(394));
    on("f11_usewrench", when(wrench.test, {sndLock, until_taken(key1, 395, 396)})
                            .otherwise(use(wrench, {sndTick, sndLock}, 395)));
    on("f11_getkey1", pick_up(key1, 396));
    on("f11_bike2", mover(sndTick, 394));

    // A button in the car releases the boot at its front, which shows the order of the circles.
    on("f11_car", navigate(397));
    on("f11_opencar", key_lock(key1, {unless(key1.test, sndTick), sndOpenfridge}, 398));
    on("f11_closecar", mover(sndClosefridge, 397));
    on("f11_entercar", navigate(399));
    on("f11_openboot", unless(iboot, {sndHorn, set(iboot), 403}));
    on("f11_front", navigate(404));
    on("f11_openboot2", when(iboot, mover(sndOpenbox, 405)));
    on("f11_closeboot", mover(sndClosebook, 404));

    // The circles open the lift's locker.
    on("f11_lift", navigate(406));
    on("f11_openlift", combination_lock(icode, sndMove1, until_taken(avo, 407, 408), 409));
    on_enter(409, restart(ch));
    on("f11_cir#",
       {sndLock, highlight(0, 1), order_puzzle(ch, "s11_circles", solve(icode, sndMove1, 407))});
    on("f11_back4", back(406));
    on("f11_getavo", pick_up(avo, 408));
    on("f11_closelift", mover(sndLock, 406));

    // With the cable from the compressor, the meter reads the battery on the rack.
    on("f11_comp", navigate(until_taken(cable, 392, 393)));
    on("f11_getcable", pick_up(cable, 393));
    on("f11_usecable", combine(cable, avo, avo2, sndTick, closeup(63)));
    on("f11_battery", navigate(412));
    on("f11_back5", back(rack));
    on("f11_useavo2", borrow(avo2, sndBeep, 413));
    on("f11_back6", {give(avo2), back(rack)});
    on_menu(413, give(avo2));

    // The reading opens the glove box.
    on("f11_openbox", combination_lock(ilock, sndOpenbox, until_taken(key2, 400, 401), 402));
    on("f11_lock#", digit_lock("locktxt#_11", "s11_lock",
                               solve(ilock, sndOpenbox, {deselect(), discard(avo2), 400})));
    on("f11_back3", back(399));
    on("f11_getkey2", pick_up(key2, 401));
    on("f11_closebox", mover(sndClosebox, 399));

    // The door sounds different the first time.
    on("f11_door", navigate(414));
    on("f11_opendoor",
       when(key2.test, {sndOpenfridge, 415}).otherwise(key_lock(key2, sndOpenwardrobe, 415)));
    on("f11_endlevel", complete_level());
  }
};

}  // namespace

std::unique_ptr<Room> make_room11(const World& world) { return std::make_unique<Garage>(world); }

}  // namespace latchkey
