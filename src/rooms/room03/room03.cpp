// Level 6: a log cabin. A hammer frees the card with the drawer's digits, and the chairs show the
// box's sliders. Drawer and box hold the parts of a saw, which cuts the door's key out of a log.
#include "rooms/common/room.h"

namespace latchkey {
namespace {

struct State {
  Item key1, hammer1, hammer2, hammer3, hint, saw1, saw2, saw3, key2;
  bool ilock = false;  // the lower drawer's digits are solved
  bool ibox = false;   // the box's sliders are solved
};

class Cabin final : public RoomWith<State> {
 public:
  explicit Cabin(const World& world) : RoomWith(world) {
    item("s03_key1", key1, plain());
    item("s03_hammer2", hammer2, tool());
    item("s03_hammer1", hammer1, shows(closeup(8)));
    item("s03_hammer3", hammer3, plain());
    item("s03_hint", hint, shows({sndPaper, closeup(10)}));
    item("s03_saw1", saw1, shows(closeup(11)));
    item("s03_saw2", saw2, tool());
    item("s03_saw3", saw3, plain());
    item("s03_key2", key2, plain());
    // The pictures follow the solved drawer wheels and box sliders.
    flag("ilock_03", ilock);
    flag("ibox_03", ibox);

    on("f03_back1", back(70));  // the whole cabin
    on("f03_back2", back(73));  // the shut wardrobe

    // The key from the low table opens the upper drawer, which holds the hammer's handle.
    on("f03_table", navigate(until_taken(key1, 71, 72)));
    on("f03_getkey1", pick_up(key1, 72));
    on("f03_wardrobe", navigate(73));
    on("f03_opendrwr1", key_lock(key1, sndOpendrwr1, until_taken(hammer2, 75, 76)));
    on("f03_gethammer2", pick_up(hammer2, 76));
    on("f03_closedrwr", mover(sndClosedrwr1, 73));

    // Its head lies on top of the wardrobe.
    on("f03_movechair1", mover(sndMovechair, 74));
    on("f03_usechair", navigate(until_taken(hammer1, 85, 86)));
    on("f03_gethammer1", pick_up(hammer1, 86));
    on("f03_fixhammer", combine(hammer2, hammer1, hammer3, sndLock, closeup(9)));

    // The hammer frees the hatch in the dining table.
    on("f03_chairs", navigate(87));
    on("f03_table2", navigate(when(hammer3.test, 89).otherwise(88)));
    on("f03_back4", back(87));
    on("f03_usehammer", use(hammer3, sndTick, 89));
    on("f03_opentable", mover(sndMove1, until_taken(hint, 90, 91)));
    on("f03_gethint", pick_up(hint, 91));
    on("f03_closetable", mover(sndMovechair, 89));

    // The card's digits open the lower drawer.
    on("f03_opendrwr2",
       combination_lock(ilock, sndOpendrwr1, until_taken(saw1, 77, 78), {sndClosed, 84}));
    on("f03_lock#",
       digit_lock("locktxt#_03", "s03_lock", solve(ilock, sndOpendrwr1, {deselect(), 77})));
    on("f03_getsaw1", pick_up(saw1, 78));

    // The heights of the chairs' backs open the box in the wardrobe.
    on("f03_openwardrobe1", mover(sndOpenwardrobe, 79));
    on("f03_closewardrobe", mover(sndClosewardrobe, 73));
    on("f03_box1", navigate(80));
    on("f03_openbox",
       combination_lock(ibox, sndOpenbox, until_taken(saw2, 81, 82), {sndClosed, 83}));
    on("f03_boxbtns",
       slider_puzzle(Slide::kUp, sndClick, "s03_sliders", solve(ibox, sndOpenbox, 81)));
    alias("s03_boxbtn#", "f03_boxbtns");
    on("f03_back3", back(80));
    on("f03_getsaw2", pick_up(saw2, 82));
    on("f03_closebox", mover(sndClosebox, 80));

    // The saw is first set on the log, and cuts at the next tap.
    on("f03_fixsaw", combine(saw2, saw1, saw3, sndGetitem, closeup(12)));
    on("f03_logs", navigate(when(key2.pos, 95).or_when(saw3.test, 94).otherwise(92)));
    on("f03_usesaw", borrow(saw3, silence(), 93));
    on("f03_back5", back({give(saw3), 70}));
    on_menu(93, give(saw3));
    on("f03_cutlog", {sndSaw, set(saw3.test), discard(hint), deselect(), 94});
    on("f03_getkey2", pick_up(key2, 95));

    on("f03_door", navigate(96));
    on("f03_opendoor", key_lock(key2, sndOpendoor, 97));
    on("f03_endlevel", complete_level());
  }
};

}  // namespace

std::unique_ptr<Room> make_room03(const World& world) { return std::make_unique<Cabin>(world); }

}  // namespace latchkey
