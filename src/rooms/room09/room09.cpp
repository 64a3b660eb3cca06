// Level 19: an architect's studio at dusk. The telescope, the plan on the table and the printout
// under the lamp hold the codes; the box they open holds the door's key.
#include <cstddef>
#include <string>
#include <vector>

#include "rooms/common/room.h"
#include "rooms/room09/pc.h"

namespace latchkey {
namespace {

struct State {
  Item key1, scope, pencil, usb, eraser, handle, calc, plan, paper, paper2, key2;
  bool icloset = false;  // the circles are solved
  bool ilamp = false;    // the switches have lit the lamp
  bool ibox = false;     // the box's wheels are solved
  bool idrwr = false;    // the arrows are solved
  bool iprint = false;   // the computer has printed
  std::size_t ch = 0;    // how many circles have been pressed in order
  std::size_t ch2 = 0;   // how many switches have been pressed in order
};

class Studio final : public RoomWith<State> {
 public:
  explicit Studio(const World& world) : RoomWith(world) {
    item("s09_key1", key1, plain());
    item("s09_scope", scope, plain());
    item("s09_pencil", pencil, plain());
    item("s09_usb", usb, plain());
    item("s09_eraser", eraser, plain());
    item("s09_handle", handle, plain());
    item("s09_calc", calc, shows(closeup(51)));
    item("s09_plan", plan, plain());
    item("s09_paper", paper, plain());
    item("s09_paper2", paper2, plain());
    item("s09_key2", key2, plain());
    // The pictures follow the solved locks, the lit panel and the printing.
    flag("icloset_09", icloset);
    flag("ilamp_09", ilamp);
    flag("ibox_09", ibox);
    flag("idrwr_09", idrwr);
    flag("iprint_09", iprint);

    const Step rack = when(handle.test, 289).otherwise(288);  // the rack, its drawer handled
    on("f09_back1", back(280));                               // the studio
    on("f09_back2", back(284));                               // the telescope
    on("f09_back3", back(rack));
    on("f09_back5", back(298));  // the closet
    on("f09_back6", back(299));  // the closet open
    on("f09_back7", back(301));  // the box
    on("f09_back9", back(310));  // the drawers
    on("f09_rack", navigate(rack));

    // The key in the palm opens drawer 3, and its scope fits the telescope.
    on("f09_palm", navigate(until_taken(key1, 281, 282)));
    on("f09_getkey1", pick_up(key1, 282));
    on("f09_drwrs", navigate(310));
    on("f09_opendrwr1", mover(sndOpendrwr1, 313));
    on("f09_opendrwr3", key_lock(key1, sndOpendrwr1, until_taken(scope, 316, 317)));
    on("f09_getscope", pick_up(scope, 317));
    on("f09_closedrwr", mover(sndClosedrwr1, 310));
    on("f09_tele", navigate(when(scope.test, 284).otherwise(283)));
    on("f09_usescope", use(scope, sndTick, 284));
    on("f09_zoom", navigate(285));  // through the eyepiece: the order of the circles

    // The handle from the table is fitted to drawer 4 first, and opens it at the next press.
    const Step table = when(plan.test, 287).otherwise(286);  // the table, the plan laid on it
    on("f09_table", navigate(table));
    // Taken or fitted, the handle stays on the view, whose pictures follow it.
    on("f09_gethandle", unless(handle.pos, pick_up(handle, silence())));
    on("f09_opendrwr4", when(handle.test, {sndOpendrwr1, until_taken(calc, 318, 319)})
                            .otherwise(use(handle, sndTick, silence())));
    on("f09_getcalc", pick_up(calc, 319));
    on("f09_opencalc", mover(sndOpenbox, closeup(52)));
    on("f09_getplan", take_out(plan, calc));
    on("f09_useplan", use(plan, sndPaper, 287));

    // Pencil and eraser bring out the arrows on the table, which open drawer 2.
    on("f09_pc", navigate(when(pencil.pos, when(usb.test, 292).otherwise(291))
                              .otherwise(when(usb.test, 293).otherwise(290))));
    alias("s09_back4", "f09_pc");
    on("f09_getpencil", pick_up(pencil, 291));
    on("f09_getpencil2", pick_up(pencil, 292));
    on("f09_helmet1", mover(sndMove1, until_taken(eraser, 311, 312)));
    on("f09_geteraser", pick_up(eraser, 312));
    on("f09_helmet2", mover(sndTick, 310));
    const Step pencilled = clip_view("s09_dirs", 2);
    const Step rubbed_out = clip_view("s09_dirs", 3);
    on("f09_usepencil", use(pencil, sndScratch, pencilled)
                            .otherwise(when(pencil.test, use(eraser, sndClean, rubbed_out))));
    on_enter("s09_dirs", when(eraser.test, rubbed_out).or_when(pencil.test, pencilled));
    on("f09_opendrwr2",
       combination_lock(idrwr, sndOpendrwr1, until_taken(usb, 314, 315), {sndClosed, 320}));
    on("f09_arrows", rotation_puzzle(60, sndTick, "s09_arrows", solve(idrwr, sndOpendrwr1, 314)));
    alias("s09_arrow#", "f09_arrows");
    on("f09_getusb", pick_up(usb, 315));
    on("f09_useusb", use(usb, sndTick, 293));
    on("f09_useusb2", use(usb, sndTick, 292));

    // The circles open the closet, which holds the paper and the box.
    on("f09_closet", navigate(298));
    on("f09_opencloset", combination_lock(icloset, sndOpencloset, 299, {sndClosed, 300}));
    on_enter(300, restart(ch));
    on({"f09_cir3", "f09_cir4", "f09_cir5", "f09_cir7", "f09_cirx"},
       {sndLock, highlight(0.2, 1),
        order_puzzle(ch, "s09_circles", solve(icloset, sndOpencloset, 299))});
    alias({"s09_cir1", "s09_cir2", "s09_cir6", "s09_cir8", "s09_cir9"}, "f09_cirx");
    on("f09_closecloset", mover(sndClosecloset, 298));
    on("f09_getpaper", unless(paper.pos, pick_up(paper, silence())));
    on("f09_box", navigate(301));

    // The computer prints the digits once the stick is in it and the paper in the printer.
    const studio::Printing pc{.usb = usb, .paper = paper, .paper2 = paper2, .printed = iprint};
    on("f09_screen", mover(sndLap1, 294));
    on("f09_openfolder", studio::open_folder(pc));
    on("f09_cancel", studio::cancel());
    on("f09_printbtn", studio::print(pc));
    on_enter("s09_pctxt", studio::clear_message(pc));
    on("f09_printer", navigate(studio::printer(pc)));
    on("f09_usepaper", use(paper, sndPaperflip, 296));
    on("f09_getpaper2", pick_up(paper2, 295));

    // The switches light the lamp, under which the printout shows its digits.
    on("f09_drawings", navigate(when(ilamp, 306).otherwise(307)));
    on("f09_buildings", navigate(305));  // the model of the town: which switch comes when
    on_enter(307, restart(ch2));
    on({"f09_switch1", "f09_switch2", "f09_switch3"}, switches());
    on("f09_openir", mover(sndClick, 308));
    on("f09_closeir", mover(sndClick, 306));
    on("f09_zoomir", navigate(309));
    on("f09_usepaper2", borrow(paper2, silence(), set_alpha("s09_papermask", 0.5)));
    on("f09_back8", back({when(paper2.pos, give(paper2)), 308}));
    on_menu(309, when(paper2.pos, give(paper2)));

    // The box's wheels take the printout's digits.
    on("f09_openbox", combination_lock(ibox, sndOpenbox, until_taken(key2, 302, 303), 304));
    on("f09_lock#", digit_lock("locktxt#_09", "s09_lock",
                               solve(ibox, sndOpenbox, {deselect(), discard(paper2), 302})));
    on("f09_getkey2", pick_up(key2, 303));
    on("f09_closebox", mover(sndClosebox, 301));

    on("f09_door", navigate(321));
    on("f09_opendoor", key_lock(key2, sndOpendoor, 322));
    on("f09_endlevel", complete_level());
  }

 private:
  // The panel's order puzzle forgives a second press of the switch that made the last step; any
  // other wrong switch starts it over.
  Step switches() {
    const Step lit = solve(ilamp, sndBeepreset, 308);
    return {sndClick, [this, lit](Scene& scene) {
              const int pressed = scene.tapped_number();
              scene.run(clip_view("s09_switchmc", pressed + 1));
              const std::vector<std::string>& order = scene.answer("s09_switches");
              const std::string switch_name = std::to_string(pressed);
              if (order.at(ch2) == switch_name) {
                ++ch2;
              } else if (ch2 == 0 || order.at(ch2 - 1) != switch_name) {
                ch2 = 0;
              }
              if (ch2 < order.size()) return;
              ch2 = 0;
              scene.run(lit);
            }};
  }
};

}  // namespace

std::unique_ptr<Room> make_room09(const World& world) { return std::make_unique<Studio>(world); }

}  // namespace latchkey
