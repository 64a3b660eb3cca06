// Level 14: a laundry. The worn soap shows how to open the closet with the dirty cloth. Washed and
// ironed, the cloth shows how to open the box with the door's key.
#include "rooms/common/room.h"

namespace latchkey {
namespace {

struct State {
  Item key1, soap, soap2, scissors, spoon, spoon2, cloth, cloth2, cloth3, key2;
  bool ipuz = false;    // the closet's switches are solved
  bool iwash = false;   // the washer has been started on the right program
  bool washed = false;  // the cloth, the powder and the program are all in: the cloth is clean
  bool ibox = false;    // the box's circles are solved
};

class Laundry final : public RoomWith<State> {
 public:
  explicit Laundry(const World& world) : RoomWith(world) {
    item("s13_key1", key1, plain());
    item("s13_soap", soap, plain());
    item("s13_soap2", soap2, shows(closeup(72)));
    item("s13_scissors", scissors, plain());
    item("s13_spoon", spoon, plain());
    item("s13_spoon2", spoon2, plain());
    item("s13_cloth", cloth, plain());
    item("s13_cloth2", cloth2, plain());
    item("s13_cloth3", cloth3, shows(closeup(73)));
    item("s13_key2", key2, plain());
    // The pictures follow the closet's solved switches, the box's lit circles and the washed cloth.
    flag("ipuz_13", ipuz);
    flag("ibox_13", ibox);
    flag("washed_13", washed);

    on("f13_back1", back(460));  // the whole laundry
    on("f13_back2", back(467));  // the open wardrobe
    on("f13_back3", back(468));  // the same, with the shirts aside
    on("f13_back4", back(466));  // the wardrobe's wall
    on("f13_back5", back(479));  // the washing corner
    on("f13_back6", back(487));  // the washer

    // The soap from the basin wears down on the washboard, and shows the first closet's switches.
    on("f13_basin", navigate(461));
    on("f13_soap1", mover(sndMove1, until_taken(soap, 462, 463)));
    on("f13_getsoap", pick_up(soap, 463));
    on("f13_soap2b", mover(sndClosebox, 461));
    on("f13_wardrobe", navigate(466));
    on("f13_washware", navigate(when(scissors.test, 478).otherwise(477)));
    on("f13_usesoap", use(soap, sndSpill, give(soap2)));
    on("f13_washers", navigate(479));
    on("f13_opencloset1", combination_lock(ipuz, sndOpencloset, until_taken(cloth, 480, 481), 484));
    on("f13_sbtn#", switch_puzzle("s13_switch#", "s13_switches",
                                  solve(ipuz, sndOpencloset, {discard(soap2), deselect(), 480})));
    on("f13_getcloth", pick_up(cloth, 481));
    on("f13_closecloset", mover(sndClosecloset, 479));
    alias("s13_closecloset2", "f13_closecloset");

    // The pants hold the second closet's key. Once it is taken, they only move the shirts.
    const Step part_shirts = mover(sndMove1, 468);
    const Step close_shirts = mover(sndMove1, 467);
    on("f13_openwardrobe", mover(sndOpenwardrobe, 467));
    on("f13_closewardrobe", mover(sndClosewardrobe, 466));
    on("f13_shirts", part_shirts);
    on("f13_shirts2", close_shirts);
    on("f13_pants", until_taken(key1, 469, part_shirts));
    on("f13_pants2", until_taken(key1, 469, close_shirts));
    on("f13_pants2b", unless(key1.pos, 470));
    on("f13_getkey1", pick_up(key1, 469));
    on("f13_opencloset2", key_lock(key1, sndOpencloset, until_taken(spoon, 482, 483)));
    on("f13_getspoon", pick_up(spoon, 483));

    // The scissors open the powder, and the spoon carries it to the washer's drawer.
    on("f13_basket", navigate(until_taken(scissors, 485, 486)));
    on("f13_getscissors", pick_up(scissors, 486));
    on("f13_usescissors", use(scissors, sndBlade, 478));
    on("f13_usespoon", use(spoon, sndGetitem, give(spoon2)));
    on("f13_washer", navigate(487));
    // Each of the three that goes in may be the last.
    const Step wash = [this] { washed = cloth.test && spoon2.test && iwash; };
    on("f13_powder1", navigate(491));
    on("f13_powder2",
       mover(sndOpenbox, when(spoon2.test, until_taken(cloth2, 493, 492)).otherwise(492)));
    on("f13_usespoon2", use(spoon2, sndClean, {wash, 493}));
    on("f13_powder3", mover(sndClosebox, 491));

    // The cloth, the powder and the program, in any order, make the washed cloth.
    const Step load =
        when([this](const Scene&) { return spoon2.test && iwash; }, 490).otherwise(489);
    const Step open_washer =
        mover(sndOpenfridge, when(cloth.test, until_taken(cloth2, load, 488)).otherwise(488));
    on("f13_openwasher", open_washer);
    on("f13_closewasher", mover(sndClosefridge, 487));
    on("f13_usecloth", use(cloth, silence(), {wash, 489}));
    on("f13_napkins", navigate(476));
    on("f13_clothes", navigate(475));
    on("f13_screen", navigate(494));
    on("f13_mwbtn#", timer_counter("mwtxt#_13"));
    on("f13_mwstart",
       {sndBeepreset, when(texts_match("mwtxt#_13", "s13_program"), {set(iwash), wash, open_washer})
                          .otherwise(set_texts("mwtxt#_13", "0"))});
    on("f13_getcloth2", pick_up(cloth2, 488));

    // Every way off the ironed cloth takes it along.
    on("f13_iron", navigate(464));
    on("f13_ironcloth", use(cloth2, sndIron, 465));
    on("f13_getcloth3", pick_up(cloth3, 464));
    alias("s13_back1b", "f13_getcloth3");
    on_menu(465, give(cloth3));

    // Its circles open the box behind the shirts.
    on("f13_box1", combination_lock(ibox, silence(), 472, 471));
    on("f13_cir#", toggle_grid(0.2, sndLock, "s13_circles",
                               solve(ibox, sndOpenbox, {discard(cloth3), deselect(), 473})));
    on("f13_openbox", mover(sndOpenbox, until_taken(key2, 473, 474)));
    on("f13_getkey2", pick_up(key2, 474));
    on("f13_closebox", mover(sndClosebox, 472));

    on("f13_door", navigate(495));
    on("f13_opendoor", key_lock(key2, sndOpendoor, 496));
    on("f13_endlevel", complete_level());
  }
};

}  // namespace

std::unique_ptr<Room> make_room13(const World& world) { return std::make_unique<Laundry>(world); }

}  // namespace latchkey
