// Level 20: a detective's study on a rainy night. The maze frees the radio's magnet and the globe
// the key of the safe's small door; the cigar's band sets the clock, whose mirror, glued over the
// certificate, lights the carpet. Under it lies the safe's combination, and the safe the pistol
// that breaks the window, beyond which the door's key has fallen.
#include <cmath>
#include <string>
#include <vector>

#include "rooms/common/room.h"
#include "runtime/object.h"

namespace latchkey {
namespace {

struct State {
  Item cigar, mirror, key1, mglass, handle, pistol, glue, magnet, wire, magnet2, key2;
  bool iclock = false;  // the clock's hands are set
  bool iradio = false;  // the maze is solved
  bool isafe = false;   // the dial has opened the safe's large door
  int dial = 0;         // how many of the dial's five stops have been reached
};

class Study final : public RoomWith<State> {
 public:
  explicit Study(const World& world) : RoomWith(world) {
    item("s10_cigar", cigar, shows(when(mglass.test, closeup(56)).otherwise(closeup(55))));
    item("s10_mirror", mirror, shows(closeup(60)));
    item("s10_key1", key1, plain());
    item("s10_mglass", mglass, tool());
    item("s10_handle", handle, plain());
    item("s10_pistol", pistol, plain());
    item("s10_glue", glue, plain());
    item("s10_magnet", magnet, shows(closeup(58)));
    item("s10_wire", wire, tool());
    item("s10_magnet2", magnet2, plain());
    item("s10_key2", key2, plain());
    flag("iclock_10", iclock);
    flag("iradio_10", iradio);
    flag("isafe_10", isafe);

    const Step study = when(mirror.test, 331).otherwise(330);  // the room, lit or not
    const Step desk = until_taken(cigar, 338, 339);
    const Step sofa = when(mirror.test, 376).otherwise(375);
    on("f10_back1", back(study));
    on("f10_back3", back(desk));
    on("f10_back8", back(sofa));

    // The desk: the cigar, the phone, the books, the paper and the window.
    on("f10_desk", navigate(desk));
    on("f10_getcigar", pick_up(cigar, 339));
    on("f10_phone", navigate(340));
    on("f10_books", navigate(341));
    on("f10_openbook", mover(sndOpenbook, 342));
    on("f10_closebook", mover(sndClosebook, 341));
    on("f10_paper", navigate(382));
    on("f10_movepaper", mover(sndMove1, 383));
    on("f10_movepaper2", navigate(382));

    on("f10_board", navigate(332));

    // The cabinet: five empty drawers, the globe with the safe's key, the radio behind the maze.
    on("f10_drwrs", navigate(346));
    on("f10_opendrwr#", leads_to({347, 348, 349, 350, 351}, [this] {
         play(sndOpendrwr1);
         show(346 + tapped_number());
       }));
    on("f10_closedrwr", mover(sndClosedrwr1, 346));
    on("f10_back4", back(346));
    on("f10_globe", navigate(352));
    on("f10_globe1", mover(sndMove1, 353));
    on("f10_globe2", mover(sndMove1, until_taken(key1, 354, 355)));
    on("f10_globe3", mover(sndMove1, 352));
    on("f10_getkey1", pick_up(key1, 355));
    on("f10_radio", navigate(356));
    on("f10_openradio", combination_lock(iradio, sndOpenbox, until_taken(magnet, 357, 358), 359));
    on("f10_maze", rotation_puzzle(90, sndLock, "s10_maze", solve(iradio, sndOpenbox, 357)));
    alias("s10_maze#", "f10_maze");
    on("f10_back5", back(356));
    on("f10_getmagnet", pick_up(magnet, 358));
    on("f10_closeradio", mover(sndClosebox, 356));

    // The coat stand: the handle under the hat, the wire in the coat's pocket.
    on("f10_hang", navigate(360));
    on("f10_hat1", navigate(until_taken(handle, 361, 362)));
    on("f10_hat2", mover(sndClick, 360));
    on("f10_gethandle", pick_up(handle, 362));
    on("f10_coat", navigate(until_taken(wire, 363, 364)));
    on("f10_getwire", pick_up(wire, 364));
    on("f10_back6", back(360));
    on("f10_usewire", combine(wire, magnet, magnet2, sndGetitem, closeup(59)));

    // The safe: the small door wants the globe's key and holds the magnifier.
    on("f10_safe", navigate(369));
    on("f10_opensafe2", key_lock(key1, sndOpenfridge, until_taken(mglass, 372, 373)));
    on("f10_getmglass", pick_up(mglass, 373));
    on("f10_closesafe", mover(sndClosefridge, 369));
    on("f10_back7", back(369));

    // Under the magnifier the cigar's band shows the time to set the clock to.
    on("f10_usemglass", use(mglass, silence(), closeup(56)));
    on("f10_zoomcigar", closeup(57));
    on("f10_clock", navigate(333));
    on("f10_openclock", combination_lock(iclock, sndOpencloset, 334, 337));
    on("f10_cpo", rotation_puzzle(30, sndClick, "s10_time",
                                  solve(iclock, sndOpencloset,
                                        {discard(cigar), discard(mglass), deselect(), 334})));
    alias("s10_cpo#", "f10_cpo");
    on("f10_back2", back(333));
    on("f10_closeclock", mover(sndClosecloset, 333));
    on("f10_movebell", mover(sndTick, until_taken(mirror, 335, 336)));
    on("f10_movebell2", mover(sndTick, 334));
    on("f10_getmirror", pick_up(mirror, 336));
    on("f10_turnmirror", closeup(61));
    on("f10_turnmirror2", closeup(60));

    // The glue, then the mirror, on the certificate: the lamp's light falls on the carpet.
    on("f10_sofa", navigate(sofa));
    on("f10_picture", navigate(until_taken(glue, 377, 378)));
    on("f10_getglue", pick_up(glue, 378));
    on("f10_cer", navigate(when(mirror.test, 381).or_when(glue.test, 380).otherwise(379)));
    on("f10_useglue", use(glue, sndSpill, 380));
    on("f10_usemirror", use(mirror, sndClick, 381));

    // Under the carpet a hatch wants the coat stand's handle; in it lies the dial's combination.
    on("f10_carpet", navigate(365));
    on("f10_carpet1", mover(sndMove1, when(handle.test, 367).otherwise(366)));
    on("f10_carpet2", navigate(365));
    on("f10_usehandle", use(handle, sndTick, 367));
    on("f10_openhole", mover(sndOpenbox, 368));
    on("f10_zoomhole", navigate(384));
    on("f10_back9", back(368));

    // The dial opens the large door, which holds the pistol.
    on("f10_opensafe1", combination_lock(isafe, sndOpenfridge, until_taken(pistol, 370, 371), 374));
    on_enter(374, [this] { dial = 0; });
    on("f10_sright", [this] { turn_dial(45); });
    on("f10_sleft", [this] { turn_dial(-45); });
    on("f10_getpistol", pick_up(pistol, 371));

    // The pistol breaks the window, and the magnet on its wire fishes up the key.
    on("f10_window", navigate(when(pistol.test, 344).otherwise(343)));
    on("f10_usepistol", use(pistol, {sndGun, sndGlass}, 344));
    on("f10_usemagnet2", borrow(magnet2, sndBlade, 345));
    on("f10_back3b", {give(magnet2), back(desk)});
    on_menu(345, give(magnet2));
    on("f10_getkey2", pick_up(key2, 344));

    on("f10_door", navigate(385));
    on("f10_opendoor", key_lock(key2, sndOpendoor, 386));
    on("f10_endlevel", complete_level());
  }

 private:
  // The five stops are taken right, left, right, left, right. A stop is reached by landing on it
  // in its own direction; turning on past it that way, while it is the last one reached, loses
  // the count, and turning back the other way keeps it.
  void turn_dial(int degrees) {
    const bool right = degrees > 0;
    play(sndTick);
    Object& arrow = object("s10_arrow");
    const auto at = [this, &arrow](int stop) {
      return std::to_string(std::lround(arrow.rotation())) == answer("s10_dial").at(stop - 1);
    };
    // The stops that a turn this way reaches, and the count that each of them makes.
    const std::vector<int> stops = right ? std::vector{1, 3, 5} : std::vector{2, 4};
    for (int stop : stops) {
      if (at(stop) && dial == stop) dial = 0;
    }
    arrow.set_rotation(arrow.rotation() + degrees);
    for (int stop : stops) {
      if (at(stop) && dial == stop - 1) {
        if (stop < 5) {
          dial = stop;
          return;
        }
        run(solve(isafe, {sndBeepreset, sndOpenfridge}, {discard(handle), deselect(), 370}));
        return;
      }
    }
  }
};

}  // namespace

std::unique_ptr<Room> make_room10(const World& world) { return std::make_unique<Study>(world); }

}  // namespace latchkey
