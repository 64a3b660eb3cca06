// Level 7: a city office. A screwdriver leads to the drawer's key, the stapler in the drawer frees
// the disc in the book, and the laptop reads the door's code from the disc.
#include "rooms/common/room.h"

namespace latchkey {
namespace {

struct State {
  Item pen, key1, stapler, cd;
  Item sd1, sd2, sd3;  // the screwdriver's handle, its blade and the whole
  bool ilock = false;  // the keypad is solved
  // Whether the pen was last seen opened, as its button then shows it.
  bool pen_open = false;
};

class Office final : public RoomWith<State> {
 public:
  explicit Office(const World& world) : RoomWith(world) {
    item("s01_pen", pen, shows(closeup(2)));
    item("s01_sd2", sd2, tool());
    item("s01_sd1", sd1, shows(closeup(4)));
    item("s01_sd3", sd3, plain());
    item("s01_key1", key1, plain());
    item("s01_stapler", stapler, plain());
    item("s01_cd", cd, plain());
    flag("ilock_01", ilock);  // the keypad's lamp stays green once the code has been found
    flag("penopen_01", pen_open);

    on("f01_back1", back(15));  // the whole office
    on("f01_chairs", navigate(16));
    on("f01_back2", back(16));
    on("f01_desk", navigate(22));
    on("f01_back3", back(22));

    // The blade in the pen fits the handle on the chair.
    on("f01_pens", navigate(until_taken(pen, 27, 28)));
    on("f01_getpen", pick_up(pen, 28));
    on("f01_openpen", mover(sndTick, closeup(3)));
    on("f01_getsd2", take_out(sd2, pen));
    on_enter("s01_openpen", clear(pen_open));
    on_enter("s01_getsd2", set(pen_open));
    on("f01_chair2", navigate(until_taken(sd1, 17, 18)));
    on("f01_getsd1", pick_up(sd1, 18));
    on("f01_usesd2", combine(sd2, sd1, sd3, sndClick, closeup(5)));

    // The box behind the board holds the drawer's key.
    on("f01_board1", navigate(when(sd3.test, 38).otherwise(31)));
    on("f01_usesd", use(sd3, sndTick, 38));
    on("f01_openbox", mover(sndOpenbox, until_taken(key1, 32, 33)));
    on("f01_getkey1", pick_up(key1, 33));
    on("f01_closeboard", mover(sndClosebox, 38));

    on("f01_chair1", navigate(19));
    on("f01_opendrwr1", key_lock(key1, sndOpendrwr1, until_taken(stapler, 20, 21)));
    on("f01_getstapler", pick_up(stapler, 21));
    on("f01_closedrwr1", mover(sndClosedrwr1, 19));

    // The stapler takes the staples out of the book.
    on("f01_book1", navigate(when(stapler.test, 24).otherwise(23)));
    on("f01_usestapler", use(stapler, sndTick, 24));
    on("f01_openbook", mover(sndOpenbook, until_taken(cd, 25, 26)));
    on("f01_getcd", pick_up(cd, 26));
    on("f01_closebook", mover(sndClosebook, 24));

    // The laptop asks for the disc (30), and charts the code from it (37).
    on("f01_laptop", navigate(29));
    on("f01_openlap", replay_use(cd, sndLap1, 37).otherwise({sndLap1, 30}));
    on("f01_usecd", use(cd, sndLap1, 37));
    on("f01_back4", back(29));

    on("f01_door", navigate(35));
    on("f01_opendoor", combination_lock(ilock, sndOpendoor, 36, {sndClosed, 34}));
    on({"f01_no#", "f01_enter", "f01_reset"},
       keypad("s01_numtxt", "s01_code", solve(ilock, sndOpendoor, 36)));
    on("f01_back5", back(35));
    on("f01_endlevel", complete_level());
  }
};

}  // namespace

std::unique_ptr<Room> make_room01(const World& world) { return std::make_unique<Office>(world); }

}  // namespace latchkey
