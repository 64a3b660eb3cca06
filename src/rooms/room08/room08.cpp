// Level 16: a diner and its kitchen. The scratched bottle and the hot cup each show half of the
// closet's switches, behind which waits the cheese; the wiped burger and the menu give the time to
// melt it for, and the microwave then holds the door's key.
#include "rooms/common/room.h"

namespace latchkey {
namespace {

struct State {
  // sd1 and sd2 are a screwdriver's handle and blade, sd3 the two joined; hk is a napkin;
  // cup2 is the cup full of coffee.
  Item sd1, sd2, sd3, key1, hk, knife, cup, cup2, cheese, bottle, key2;
  bool ilock = false;  // the closet's switches are solved
  bool imw = false;    // the microwave has melted the cheese at the right time
};

class Diner final : public RoomWith<State> {
 public:
  explicit Diner(const World& world) : RoomWith(world) {
    item("s08_sd1", sd1, shows(closeup(46)));
    item("s08_sd2", sd2, tool());
    item("s08_sd3", sd3, plain());
    item("s08_key1", key1, plain());
    item("s08_hk", hk, plain());
    item("s08_knife", knife, tool());
    // The cup's bottom only shows its pattern once hot coffee has been in it.
    item("s08_cup", cup, shows(when(cup2.test, closeup(50))));
    item("s08_cup2", cup2, plain());
    item("s08_cheese", cheese, plain());
    item("s08_bottle", bottle, shows(when(knife.test, closeup(49)).otherwise(closeup(48))));
    item("s08_key2", key2, plain());
    // The pictures follow the solved switches and the melted cheese.
    flag("ilock_08", ilock);
    flag("imw_08", imw);

    // The dining room shows the bottle on its table until it is taken.
    on("f08_back1", back(when(bottle.pos, 236).otherwise(235)));
    on("f08_back2", back(until_taken(knife, 237, 238)));   // the first booth
    on("f08_back3", back(until_taken(hk, 242, 243)));      // the second booth
    on("f08_back4", back(until_taken(bottle, 249, 250)));  // the table
    on("f08_back5", back(253));                            // the kitchen
    on("f08_back6", back(264));                            // the microwave
    on("f08_back7", back(269));                            // the closet

    // The first booth: the knife, and the burger under its sauce.
    on("f08_sofa1", navigate(until_taken(knife, 237, 238)));
    on("f08_getknife", pick_up(knife, 238));
    on("f08_burger1", navigate(239));
    alias("s08_burger3", "f08_burger1");  // on the opened burger, it shuts it
    on("f08_burger2", navigate(when(hk.test, 241).otherwise(240)));
    on("f08_usehk", use(hk, sndClean, 241));

    // The table: the bottle on it and the blade under it. The knife scratches the bottle's label.
    on("f08_table", navigate(until_taken(bottle, 249, 250)));
    on("f08_getbottle", pick_up(bottle, 250));
    on("f08_undertable", navigate(until_taken(sd2, 251, 252)));
    on("f08_getsd2", pick_up(sd2, 252));
    on("f08_useknife", use(knife, sndScratch, closeup(49)));

    // The handle lies in the freezer behind the ice cream; with the blade it unscrews the box.
    on("f08_kitchen", navigate(253));
    on("f08_icecream1", navigate(254));
    on("f08_icecream2", navigate(258));
    on("f08_openfridge", mover(sndOpenfridge, 255));
    on("f08_closefridge", mover(sndClosefridge, 254));
    on("f08_moveic", mover(sndClick, until_taken(sd1, 256, 257)));
    on("f08_moveic2", mover(sndClick, 255));
    on("f08_getsd1", pick_up(sd1, 257));
    on("f08_usesd2", combine(sd2, sd1, sd3, sndGetitem, closeup(47)));

    // The second booth: the napkin, and the screwed box with the closet's key.
    on("f08_sofa2", navigate(until_taken(hk, 242, 243)));
    on("f08_gethk", pick_up(hk, 243));
    on("f08_box1", navigate(when(sd3.test, until_taken(key1, 245, 246)).otherwise(244)));
    on("f08_usesd3", use(sd3, sndTick, 245));
    on("f08_openbox", mover(sndOpenbox, 247));
    on("f08_openbox2", mover(sndOpenbox, 248));
    on("f08_closebox", mover(sndClosebox, 245));
    on("f08_closebox2", mover(sndClosebox, 246));
    on("f08_getkey1", pick_up(key1, 248));

    // The key opens the closet's first door on the cup. The coffee machine fills it once, and the
    // basin empties it again.
    on("f08_closets", navigate(269));
    on("f08_opencloset1", key_lock(key1, sndOpencloset, until_taken(cup, 270, 271)));
    on("f08_closecloset", mover(sndClosecloset, 269));
    on("f08_getcup", pick_up(cup, 271));
    on("f08_coffe1", navigate(260));
    on("f08_usecup", unless(cup.test, use(cup, sndCoffe, 261)));
    on("f08_getcup2", {sndGetitem, give(cup2), 260});
    on("f08_back5b", back({give(cup2), 253}));
    on_menu(261, give(cup2));
    on("f08_basin", navigate(when(cup2.test, 263).otherwise(262)));
    on("f08_usecup2", use(cup2, sndSpill, {give(cup), 263}));

    // The two halves of the switches open the second door on the cheese.
    on("f08_opencloset2",
       combination_lock(ilock, sndOpencloset, until_taken(cheese, 272, 273), {sndClosed, 274}));
    on("f08_sbtn#", switch_puzzle("s08_switch#", "s08_switches",
                                  solve(ilock, sndOpencloset,
                                        {discard(bottle), discard(cup), deselect(), 272})));
    on("f08_getcheese", pick_up(cheese, 273));

    // The menu and the wiped burger give the time; the cheese melts off the door's key.
    on("f08_cashier", navigate(259));
    on("f08_roaster", navigate(275));
    on("f08_microwave", navigate(264));
    const Step after_melting = when(imw, until_taken(key2, 267, 265));
    on("f08_openmw", mover(sndOpenfridge, after_melting.or_when(cheese.test, 266).otherwise(265)));
    on("f08_closemw", mover(sndClosefridge, 264));
    on("f08_usecheese", use(cheese, sndTick, 266));
    on("f08_getkey2", pick_up(key2, 265));
    on("f08_setmw", navigate(268));
    on("f08_mwbtn#", timer_counter("mwtxt#_08"));
    on("f08_mwstart", {sndBeepreset, sndOpenfridge,
                       when(cheese.test, when(texts_match("mwtxt#_08", "s08_time"), set(imw))),
                       when(cheese.test, after_melting.otherwise(266)).otherwise(264)});

    on("f08_door", navigate(276));
    on("f08_opendoor", key_lock(key2, sndOpendoor, 277));
    on("f08_endlevel", complete_level());
  }
};

}  // namespace

std::unique_ptr<Room> make_room08(const World& world) { return std::make_unique<Diner>(world); }

}  // namespace latchkey
