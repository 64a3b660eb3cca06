// Level 18: a concert stage under spotlights. The camera's monitor gives the box's digits, and the
// running order from under the stage, read with the channel card from the speaker, gives the
// faders of the mixing desk that lies below a hatch in the stage floor. The desk holds the key.
#include "rooms/common/room.h"

namespace latchkey {
namespace {

struct State {
  Item handle, hammer1, hammer2, hammer3, lamp, hint, key1, board, key2;
  bool icam = false;  // the camera box's digits are set
  bool imix = false;  // the faders are set
};

class ConcertStage final : public RoomWith<State> {
 public:
  explicit ConcertStage(const World& world) : RoomWith(world) {
    item("s20_handle", handle, plain());
    item("s20_hammer1", hammer1, shows(closeup(87)));
    item("s20_hammer2", hammer2, tool());
    item("s20_hammer3", hammer3, plain());
    item("s20_lamp", lamp, plain());
    item("s20_key1", key1, plain());
    item("s20_hint", hint, shows({sndPaper, closeup(89)}));
    item("s20_board", board, shows(closeup(90)));
    item("s20_key2", key2, plain());
    // The pictures follow the opened camera box and the set faders.
    flag("icam_20", icam);
    flag("imix_20", imix);

    on("f20_back1", back(655));  // the hall
    on("f20_back2", back(656));  // the camera rig
    on("f20_back3", back(663));  // the camera box
    on("f20_back4", back(667));  // the stage
    on("f20_back5", back(680));  // the open hatch

    // Beside the camera, the rail hides the first key and the case holds the hammer's head.
    on("f20_cam1", navigate(656));
    on("f20_rail1", mover(sndBlade, until_taken(key1, 657, 658)));
    on("f20_getkey1", pick_up(key1, 658));
    on("f20_rail2", mover(sndLock, 656));
    on("f20_cal1", navigate(659));  // the monitor
    on("f20_cam2", navigate(660));
    on("f20_opencard", mover(sndMove1, until_taken(hammer1, 661, 662)));
    on("f20_gethammer1", pick_up(hammer1, 662));
    on("f20_closecard", mover(sndClosebook, 660));

    // The microphone's crank fits the bass drum, whose front hides the hammer's handle.
    on("f20_stage1", navigate(667));
    on("f20_mic", navigate(until_taken(handle, 668, 670)));
    on("f20_gethandle1", mover(sndClick, 669));
    on("f20_gethandle", pick_up(handle, 670));
    on("f20_drums", navigate(when(handle.test, 675).otherwise(674)));
    on_enter(667, unless(handle.test, hide("s20_mask1")));
    on("f20_usehandle", use(handle, sndClick, 675));
    on("f20_opendrum", mover(sndOpencloset, until_taken(hammer2, 676, 677)));
    on("f20_gethammer2", pick_up(hammer2, 677));
    on("f20_closedrum", mover(sndClosecloset, 675));
    on("f20_fixhammer", combine(hammer2, hammer1, hammer3, sndLock, closeup(88)));

    // The hammer knocks out the pins of the hatch, under which stands the mixing desk.
    on("f20_floor", navigate(when(hammer3.test, 679).otherwise(678)));
    on("f20_usehammer3", use(hammer3, {sndTick, sndBlade}, 679));
    on("f20_openfloor", mover(sndOpenbox, 680));
    on("f20_closefloor", mover(sndOpenbox, 679));  // the hatch falls shut as it opened

    // The first key opens the speaker, which holds the card of the desk's channels.
    on("f20_speakers", navigate(671));
    on("f20_openspeaker", key_lock(key1, sndOpenbox, until_taken(board, 672, 673)));
    on("f20_getboard", pick_up(board, 673));
    on("f20_closespeaker", mover(sndClosebox, 671));

    // The monitor's digits open the camera box, which holds the lamp.
    on("f20_camb1", navigate(663));
    on("f20_opencam", combination_lock(icam, sndOpenbox, until_taken(lamp, 664, 665), 666));
    on("f20_lock#", digit_lock("locktxt#_20", "s20_lock", solve(icam, sndOpenbox, 664)));
    on("f20_getlamp", pick_up(lamp, 665));
    on("f20_closecam", mover(sndClosebox, 663));

    // The lamp lights the space below the stage, where the running order lies.
    on("f20_stage2", navigate(684));
    on("f20_down1", mover(sndMove1, when(hint.pos, 687).or_when(lamp.test, 686).otherwise(685)));
    on("f20_down2", mover(sndMove1, 684));
    on("f20_uselamp", use(lamp, sndTick, 686));
    on("f20_gethint", pick_up(hint, 687));

    // The running order and the channel card set the faders; the desk's drawer holds the key.
    on("f20_openmixer", combination_lock(imix, sndMove1, until_taken(key2, 681, 682), 683));
    on("f20_boxbtns",
       slider_puzzle(Slide::kDown, sndTick, "s20_faders",
                     solve(imix, sndOpenbox, {deselect(), discard(hint), discard(board), 681})));
    alias("s20_boxbtn#", "f20_boxbtns");
    on("f20_getkey2", pick_up(key2, 682));
    on("f20_closemixer", mover(sndLock, 680));

    on("f20_door", navigate(688));
    on("f20_opendoor", key_lock(key2, sndOpendoor, 689));
    on("f20_endlevel", complete_level());
  }
};

}  // namespace

std::unique_ptr<Room> make_room20(const World& world) {
  return std::make_unique<ConcertStage>(world);
}

}  // namespace latchkey
