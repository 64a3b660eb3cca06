// Level 9: an executive's lounge. A key from the plant pot yields the lighter, whose flame brings
// out the code of the tablet's drawer. The tablet shows how to open the safe with the door's key.
#include "rooms/common/room.h"

namespace latchkey {
namespace {

struct State {
  Item spoon, key1m, key1, sd, paper, ipad, lighter, key2;
  bool ilock = false;  // the drawer's digits are solved
  bool ipuz = false;   // the tablet's tiles are solved
  bool isafe = false;  // the safe's sliders are solved
  // What the paper's and the tablet's buttons show: the paper's four digits once they have been
  // seen, and the tablet's back when it was last seen from there.
  bool paper_read = false;
  bool face_down = false;
};

class Lounge final : public RoomWith<State> {
 public:
  explicit Lounge(const World& world) : RoomWith(world) {
    item("s04_spoon", spoon, plain());
    item("s04_key1m", key1m, plain());
    item("s04_key1", key1, plain());
    item("s04_sd", sd, tool());
    const Step read_paper = {set(paper_read), closeup(16)};
    item("s04_paper", paper, shows(when(lighter.test, read_paper).otherwise(closeup(13))));
    item("s04_ipad", ipad, shows(closeup(17)));
    item("s04_lighter", lighter, tool());
    item("s04_key2", key2, plain());
    // The pictures follow the solved drawer lock, the solved tiles and the solved safe.
    flag("ilock_04", ilock);
    flag("ipuz_04", ipuz);
    flag("isafe_04", isafe);
    flag("paperread_04", paper_read);
    flag("ipadback_04", face_down);

    on("f04_back1", back(100));  // the whole lounge

    // The spoon from the desk digs a muddy key out of the plant pot.
    const Step desk = until_taken(spoon, 101, 102);
    on("f04_desk", navigate(desk));
    on("f04_phone", navigate(103));
    on("f04_lamp", navigate(104));
    on("f04_back2", back(desk));
    on("f04_getspoon", pick_up(spoon, 102));
    on("f04_tree", navigate(when(key1m.pos, 107).or_when(spoon.test, 106).otherwise(105)));
    on("f04_usespoon", use(spoon, sndBlade, 106));
    on("f04_getkey1m", pick_up(key1m, 107));

    // Washed at the cooler, it opens the drawer with the lighter.
    on("f04_cooler", navigate(108));
    on("f04_openwater", mover({sndLock, sndWater1}, 109));
    on("f04_closewater", use(key1m, sndGetitem, give(key1)).otherwise(mover(sndLock, 108)));
    on("f04_bookcase", navigate(110));
    on("f04_opendrwr2", key_lock(key1, sndOpendrwr1, until_taken(lighter, 116, 117)));
    on("f04_getlighter", pick_up(lighter, 117));
    on("f04_closedrwr", mover(sndClosedrwr1, 110));

    // The flame brings out the digits on the paper from the book.
    on("f04_openwardrobe", mover(sndOpenwardrobe, 111));
    on("f04_closewardrobe", mover(sndClosewardrobe, 110));
    on("f04_openbook", mover(sndOpenbook, until_taken(paper, 112, 113)));
    on("f04_closebook", mover(sndClosebook, 111));
    on("f04_getpaper", pick_up(paper, 113));
    on("f04_useligher", use(lighter, sndTick, closeup(15)));
    on("f04_useligher2", read_paper);

    // They open the other drawer.
    on("f04_opendrwr1",
       combination_lock(ilock, sndOpendrwr1, until_taken(ipad, 114, 115), {sndClosed, 118}));
    on("f04_lock#", digit_lock("locktxt#_04", "s04_lock",
                               solve(ilock, sndOpendrwr1, {deselect(), discard(paper), 114})));
    on("f04_back3", back(110));
    on("f04_getipad", pick_up(ipad, 115));

    // A pillow hides the screwdriver.
    on({"f04_sofa", "f04_pillow3"}, navigate(119));
    on("f04_ashtray", navigate(123));
    on("f04_back4", back(119));
    on("f04_pillow1", mover(sndMove1, 120));
    on("f04_pillow2", mover(sndMove1, until_taken(sd, 121, 122)));
    on("f04_getsd", pick_up(sd, 122));

    // Unscrewed, the tablet shows its tiles (19), and after them the safe's sliders (20).
    const Step unscrew = use(sd, sndTick, closeup(19));
    on("f04_openipad", {sndLap1, when(ipuz, closeup(20))
                                     .or_when(sd.test, closeup(19))
                                     .or_when(sd.foc, unscrew)
                                     .otherwise(closeup(18))});
    on("f04_openipad2", unscrew);
    on_enter("s04_openipad", clear(face_down));
    on_enter("s04_openipad2", set(face_down));
    // The tablet in the hand keeps the screen that it was left on.
    overlay_when("s04_ipadopen", sd.test);
    overlay_when("s04_ipadsolved", ipuz);
    on("f04_puz", rotation_puzzle(180, sndClick, "s04_tiles", solve(ipuz, sndBeep, closeup(20))));
    alias("s04_puz#", "f04_puz");

    // The safe is behind the painting.
    on("f04_painting", navigate(124));
    on("f04_safe1", navigate(when(isafe, 125).otherwise(128)));
    on("f04_boxbtns", slider_puzzle(Slide::kUp, sndClick, "s04_sliders",
                                    solve(isafe, sndOpenbox, {discard(ipad), deselect(), 126})));
    alias({"s04_boxbtn#", "s04_boxbtn#b"}, "f04_boxbtns");
    on("f04_back5", back(124));
    on("f04_opensafe", mover(sndOpenbox, until_taken(key2, 126, 127)));
    on("f04_closesafe", mover(sndClosebox, 125));
    on("f04_getkey2", pick_up(key2, 127));

    on("f04_door", navigate(129));
    on("f04_opendoor", key_lock(key2, sndOpendoor, 130));
    on("f04_endlevel", complete_level());
  }
};

}  // namespace

std::unique_ptr<Room> make_room04(const World& world) { return std::make_unique<Lounge>(world); }

}  // namespace latchkey
