// Level 4: a machine shop. A mask from the lathe and paint from the mill spell the door's code.
#include "rooms/common/room.h"

namespace latchkey {
namespace {

struct State {
  Item wrench, torch, key, spray, mask;
  bool icolor = false;
  bool mask_lifted = false;
  bool ilock = false;
};

class MachineShop final : public RoomWith<State> {
 public:
  explicit MachineShop(const World& world) : RoomWith(world) {
    item("s18_wrench", wrench, plain());
    item("s18_torch", torch, plain());
    item("s18_key", key, plain());
    item("s18_spray", spray, plain());
    item("s18_mask", mask, plain());
    flag("icolor_18", icolor);
    flag("mask_test2_18", mask_lifted);

    on("f18_back1", back(590));  // the whole shop

    // The wrench lies under the filters, and the torch at the turbine.
    const Step turbine = until_taken(torch, 605, 606);
    on("f18_filters", navigate(until_taken(wrench, 591, 592)));
    on("f18_getwrench", pick_up(wrench, 592));
    on("f18_tur", navigate(turbine));
    on("f18_gettorch", pick_up(torch, 606));

    // The pipe: bolted (600), unbolted (601), open and dark (602), lit. The torch is kept.
    on("f18_pipe", navigate(when(wrench.test, 601).otherwise(600)));
    on("f18_usewrench", use(wrench, sndTick, 601));
    on("f18_openpipe", mover(sndOpenfridge, 602));
    on("f18_closepipe", mover(sndClosebox, 601));
    on("f18_usetorch", when(torch.foc, {sndClick, until_taken(key, 603, 604)}));
    on("f18_getkey", pick_up(key, 604));

    // The key opens the mill, which holds the spray.
    on("f18_mill", navigate(597));
    on("f18_openmill", key_lock(key, sndOpenbox, until_taken(spray, 598, 599)));
    on("f18_getspray", pick_up(spray, 599));
    on("f18_closemill", mover(sndClosebox, 597));

    // The filters' colours, set on three lamps (596), open the lathe, which holds the mask.
    on("f18_lathe", navigate(593));
    on("f18_openlathe", combination_lock(icolor, sndOpenbox, until_taken(mask, 594, 595), 596));
    on("f18_cirpuz", colour_puzzle({0x000000, 0xff0000, 0x4b0082, 0x3300cc, 0xffcc00, 0xffdde9,
                                    0x006600, 0xff8c00},
                                   "s18_colours", solve(icolor, sndOpenbox, 594)));
    alias("s18_cirpuz#", "f18_cirpuz");
    on("f18_back2", back(593));
    on("f18_getmask", pick_up(mask, 595));
    on("f18_closelathe", mover(sndClosebox, 593));

    // The banner behind the turbine: bare (607), masked (608), sprayed (609), readable (610).
    on("f18_banner",
       navigate(
           when(mask_lifted, 610).or_when(spray.test, 609).or_when(mask.test, 608).otherwise(607)));
    on("f18_usemask", use(mask, sndScratch, 608));
    on("f18_usespray", use(spray, sndSpray, 609));
    on("f18_movemask", {sndSpill, set(mask_lifted), 610});
    on("f18_back3", back(turbine));

    // The door and its keypad (611).
    on("f18_door", navigate(612));
    on("f18_opendoor", combination_lock(ilock, sndOpenfridge, 613, 611));
    on({"f18_no#", "f18_enter", "f18_reset"},
       keypad("s18_numtxt", "s18_code", solve(ilock, sndOpenfridge, 613)));
    on("f18_back4", back(612));
    on("f18_endlevel", complete_level());
  }
};

}  // namespace

std::unique_ptr<Room> make_room18(const World& world) {
  return std::make_unique<MachineShop>(world);
}

}  // namespace latchkey
