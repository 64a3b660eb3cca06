// Level 12: a painter's attic. A mended stick reaches the key to the alarm clock, whose hands open
// the brush's drawer. The brush reveals how to open the box in the clock, which has the door's key.
#include "rooms/common/room.h"

namespace latchkey {
namespace {

struct State {
  // Picking up a half sets stick1.pos at the easel and stick2.pos at the paint box, whichever
  // button it shows.
  Item stick1, stick2, stick3, tape, key1, alarm, sd, brush1, brush2, box, key2;
  bool sd_pos2 = false;  // the screwdriver has fallen from behind the painting
  bool ilock = false;    // the lower drawer's digits are solved
  bool ibox = false;     // the box's buttons are solved
  std::size_t ipuz = 0;  // how many of them have been pressed in order
};

class Attic final : public RoomWith<State> {
 public:
  explicit Attic(const World& world) : RoomWith(world) {
    item("s05_stick1", stick1, plain());
    item("s05_stick2", stick2, shows(closeup(21)));
    item("s05_stick3", stick3, plain());
    item("s05_tape", tape, tool());
    item("s05_key1", key1, plain());
    item("s05_alarm", alarm, shows(closeup(23)));
    item("s05_sd", sd, tool());
    item("s05_brush1", brush1, plain());
    item("s05_brush2", brush2, plain());
    item("s05_box", box, shows(closeup(28)));
    item("s05_key2", key2, plain());
    flag("sd_pos2_05", sd_pos2);
    flag("ilock_05", ilock);

    on("f05_back1", back(135));  // the whole attic
    on("f05_back2", back(136));  // the bed
    on("f05_back3", back(141));  // the commode
    on("f05_back4", back(156));  // the table

    // Half a stick is behind the easel's canvas, and half among the paints.
    on("f05_easel", navigate(149));
    on("f05_moveeasel", mover(sndMove1, when(stick1.pos, 151).otherwise(150)));
    on("f05_getstick1", pick_up_part(stick1.pos, stick2.pos, stick1, stick2, 151));
    on("f05_moveeasel2", mover(sndOpenbox, 149));
    on("f05_paints", navigate(156));
    alias("s05_paints2", "f05_paints");
    on("f05_paints3", navigate(when(stick2.pos, 158).otherwise(157)));
    on("f05_getstick2", pick_up_part(stick2.pos, stick1.pos, stick1, stick2, 158));

    // Joined with the tape from under the pillow, they reach the key under the bed.
    on("f05_bed", navigate(136));
    alias("s05_backpillow", "f05_bed");
    on("f05_movepillow", mover(sndMove1, until_taken(tape, 137, 138)));
    on("f05_gettape", pick_up(tape, 138));
    on("f05_usetape", combine(tape, stick2, stick3, sndClick, closeup(22)));
    on("f05_underbed", navigate(until_taken(key1, 139, 140)));
    on("f05_getkey1", use(stick3, silence(), pick_up(key1, 140)));

    // The upper drawer holds the alarm clock.
    on("f05_commode", navigate(141));
    on("f05_opendrwr1", key_lock(key1, sndOpendrwr1, until_taken(alarm, 142, 143)));
    on("f05_getalarm", pick_up(alarm, 143));
    on("f05_closedrwr", mover(sndClosedrwr1, 141));

    // The painting drops a screwdriver, which can be taken in either of its tilts.
    on("f05_painting", navigate(when(sd_pos2, until_taken(sd, 148, 155)).otherwise(152)));
    on("f05_movesd1", mover({sndMove1, sndTick}, {set(sd_pos2), 153}));
    on("f05_movesd2", mover(sndTick, 148));
    on("f05_movesd3", mover(sndTick, 155));
    on("f05_movesd4", mover(sndTick, 154));
    on("f05_getsd", pick_up(sd, 154));
    on("f05_getsd2", pick_up(sd, 155));

    // The clock has a box in its back and the lower drawer's digits on its face, and stays in the
    // bar until it has given up both.
    on("f05_alarm1", when(sd.test, closeup(25)).otherwise(closeup(24)));
    on("f05_usesd", use(sd, sndTick, closeup(25)).otherwise(closeup(23)));
    on("f05_alarm2", mover(sndOpenbox, until_taken(box, closeup(26), closeup(27))));
    on("f05_getbox",
       pick_up(box, when(ilock, {discard(alarm), close_examine()}).otherwise(closeup(27))));
    on("f05_closealarm2", mover(sndClosebox, closeup(25)));
    on("f05_opendrwr2",
       combination_lock(ilock, sndOpendrwr1, until_taken(brush1, 144, 145), {sndClosed, 146}));
    on("f05_lock#",
       digit_lock("locktxt#_05", "s05_lock",
                  solve(ilock, sndOpendrwr1, {deselect(), when(box.pos, discard(alarm)), 144})));

    // The brush, dipped at the easel, brings out the box's order on the sheet.
    on("f05_getbrush1", pick_up(brush1, 145));
    on("f05_usebrush1", use(brush1, sndGetitem, give(brush2)));
    on("f05_sheet1", mover(sndMove1, when(brush2.test, 161).otherwise(160)));
    on("f05_usebrush2", use(brush2, sndClean, 161));
    on("f05_openbox", combination_lock(ibox, sndMove1, closeup(29), closeup(31)));
    on_enter("s05_puz1", restart(ipuz));
    on("f05_puz#", {sndLock, highlight(0, 0.5),
                    order_puzzle(ipuz, "s05_order", solve(ibox, sndOpenbox, closeup(29)))});
    on("f05_getkey2", take_out(key2, box));

    on("f05_door", navigate(162));
    on("f05_opendoor", key_lock(key2, sndOpendoor, 163));
    on("f05_endlevel", complete_level());
  }
};

}  // namespace

std::unique_ptr<Room> make_room05(const World& world) { return std::make_unique<Attic>(world); }

}  // namespace latchkey
