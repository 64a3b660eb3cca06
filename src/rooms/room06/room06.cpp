// Level 15: a hair salon. A leaflet from a tube of dye leads to the box with the door's key.
#include "rooms/common/room.h"
#include "runtime/stage.h"

namespace latchkey {
namespace {

struct State {
  Item key1, hairdryer, scissors, tupe, paper1, paper2, torch, bat, box, key2;
  bool ipuz = false;
  bool ihole = false;
  bool ibox = false;
};

class HairSalon final : public RoomWith<State> {
 public:
  explicit HairSalon(const World& world) : RoomWith(world) {
    item("s06_key1", key1, plain());
    item("s06_hairdryer", hairdryer, tool());
    item("s06_scissors", scissors, tool());
    item("s06_tupe", tupe, shows(when(scissors.test, closeup(33)).otherwise(closeup(32))));
    item("s06_paper1", paper1, plain());
    item("s06_paper2", paper2,
         shows({sndPaper, when(hairdryer.test, closeup(41)).otherwise(closeup(40))}));
    item("s06_torch", torch, shows({hide_examine(), unless(bat.test, closeup(34))}));
    item("s06_bat", bat, tool());
    item("s06_box", box, shows(closeup(37)));
    item("s06_key2", key2, plain());
    // The pictures follow the solved colours, the solved grid and the box's wheels on its code.
    flag("ipuz_06", ipuz);
    flag("ihole_06", ihole);
    flag("ibox_06", ibox);

    on("f06_back1", back(170));  // the whole salon

    // The battery lies on the seats.
    on("f06_seats", navigate(until_taken(bat, 171, 172)));
    on("f06_getbat", pick_up(bat, 172));

    // The first rack: the perfume box on its shelf holds a key.
    on("f06_rack1", navigate(173));
    on("f06_back2", back(173));
    on("f06_shelf1", navigate(174));
    on("f06_openperfume", mover(sndMove1, until_taken(key1, 175, 176)));
    on("f06_getkey1", pick_up(key1, 176));
    on("f06_closeperfume", mover(sndTick, 174));

    // Its closet: the hairdryer behind the locked door, three bottles of dye behind the other.
    on("f06_closet1", navigate(177));
    on("f06_opencloset1", key_lock(key1, sndOpencloset, until_taken(hairdryer, 178, 179)));
    on("f06_gethairdryer", pick_up(hairdryer, 179));
    on("f06_opencloset2", mover(sndOpencloset, 180));
    on("f06_closecloset1", mover(sndClosecloset, 177));

    // The second rack: the tube on top, the scissors below, the torch behind the dyes' colours.
    const Step rack2 = until_taken(tupe, 181, 182);
    on("f06_rack2", navigate(rack2));
    on("f06_back3", back(rack2));
    on("f06_gettupe", pick_up(tupe, 182));
    on("f06_closet2", navigate(183));
    on("f06_opencloset4", mover(sndOpencloset, until_taken(scissors, 186, 187)));
    on("f06_getscissors", pick_up(scissors, 187));
    on("f06_opencloset3",
       combination_lock(ipuz, sndOpencloset, until_taken(torch, 184, 185), {sndClosed, 188}));
    on("f06_cirpuz", colour_puzzle({0x000000, 0xff0000, 0x4b0082, 0x3300cc, 0x378583, 0xffdde9,
                                    0x00ffaa, 0xff8c00},
                                   "s06_colours", solve(ipuz, sndOpencloset, 184)));
    alias("s06_cirpuz#", "f06_cirpuz");
    on("f06_back4", back(183));
    on("f06_gettorch", pick_up(torch, 185));
    on("f06_closecloset2", mover(sndClosecloset, 183));

    // The battery goes into the torch.
    on("f06_opentorch", mover(sndClosebox, closeup(35)));
    on("f06_usebat", use(bat, sndTick, closeup(36)));
    on("f06_closetorch", mover(sndClick, close_examine()));

    // The leaflet is cut out of the tube, rinsed at the basin and dried.
    on("f06_usescissors", use(scissors, sndBlade, closeup(33)));
    on("f06_getpaper1", take_out(paper1, tupe));
    on("f06_basin", navigate(194));
    on("f06_opentap", mover(sndWater1, 195));
    on("f06_closewash", use(paper1, sndGetitem, give(paper2)).otherwise({sndBlade, 194}));
    on("f06_usehairdryer", use(hairdryer, sndSaw, closeup(41)));

    // Its pattern, set on the grid (189), frees the lid of the compartment (190).
    const Step grid_solved = solve(ihole, sndBeepreset, {discard(paper2), deselect()});
    on("f06_holes", navigate(189));
    on("f06_boxpuzx",
       when(ihole, 190).otherwise(toggle_grid(0, sndClick, "s06_grid", grid_solved)));
    alias("s06_boxpuz#", "f06_boxpuzx");
    on("f06_boxhole1", navigate(190));
    on("f06_back5", back(189));
    on("f06_openhole", combination_lock(ihole, sndOpenbox, until_taken(box, 191, 192), sndClosed));
    on("f06_getbox", pick_up(box, 192));

    // The torch shows the box's digits on the back of the empty compartment (193).
    const Step shut_lid = mover(sndClosebox, 190);
    on("f06_usetorch", when(torch.foc, {sndTick, 193}).otherwise(shut_lid));
    on("f06_closehole", {deselect(), shut_lid});
    on("f06_openbox", combination_lock(ibox, sndOpenbox, closeup(38), closeup(39)));
    overlay_when("s06_boxsolved", ibox);  // the shut box keeps its wheels on the code
    // The torch is used up there; a wall that it lit goes dark under the box's close-up.
    const Condition lit_wall = [](const Scene& scene) {
      return scene.world().stage.root().view() == 193;
    };
    on("f06_lock#",
       digit_lock("locktxt#_06", "s06_code",
                  solve(ibox, sndOpenbox, {discard(torch), when(lit_wall, 192), closeup(38)})));
    on("f06_getkey2", take_out(key2, box));

    on("f06_door", navigate(196));
    on("f06_opendoor", key_lock(key2, sndOpendoor, 197));
    on("f06_endlevel", complete_level());
  }
};

}  // namespace

std::unique_ptr<Room> make_room06(const World& world) { return std::make_unique<HairSalon>(world); }

}  // namespace latchkey
