// Level 8: a dentist's surgery. A note, a painting and the patient each count one kind of tooth.
// Their weight opens the closet with the pliers, which pull the door's key out of the model teeth.
#include <cstddef>
#include <string>

#include "rooms/common/room.h"
#include "runtime/clip.h"

namespace latchkey {
namespace {

constexpr int kTeethPerScale = 3;

struct State {
  Item key1, hint, syringe1, syringe2, sol, pliers, key2;
  bool ilock = false;  // the closet's digits are solved
};

class Surgery final : public RoomWith<State> {
 public:
  explicit Surgery(const World& world) : RoomWith(world) {
    item("s02_key1", key1, plain());
    item("s02_hint", hint, shows({sndPaper, closeup(6)}));
    item("s02_syringe1", syringe1, tool());
    item("s02_syringe2", syringe2, plain());
    item("s02_sol", sol, shows(closeup(7)));
    item("s02_pliers", pliers, plain());
    item("s02_key2", key2, plain());
    flag("ilock_02", ilock);  // the closet's wheels stay on the code once it has opened

    on("f02_back1", back(40));  // the whole surgery
    on("f02_back2", back(41));  // the desk
    on("f02_back3", back(47));  // the shut laptop
    on("f02_back4", back(49));  // the chair and the pot
    on("f02_back5", back(54));  // the shut closet

    // Two of the counts: the painting, and the note in the bin.
    on("f02_painting", navigate(44));
    on("f02_desk", navigate(41));
    on("f02_bin", navigate(until_taken(hint, 45, 46)));
    on("f02_gethint", pick_up(hint, 46));

    // The key under the lamp opens the closet's left door.
    on("f02_movelamp", mover(sndMove1, until_taken(key1, 42, 43)));
    on("f02_getkey1", pick_up(key1, 43));
    on("f02_backlamp", mover(sndTick, 41));
    on("f02_closet", navigate(54));
    on("f02_opencloset1", key_lock(key1, sndOpencloset, until_taken(sol, 55, 56)));
    on("f02_getsol", pick_up(sol, 56));
    on("f02_closecloset", mover(sndClosecloset, 54));

    // The filled syringe makes the patient show the third count.
    on("f02_chair", navigate(49));
    on("f02_pot1", navigate(until_taken(syringe1, 50, 51)));
    on("f02_getsyringe1", pick_up(syringe1, 51));
    on("f02_usesyr", combine(syringe1, sol, syringe2, sndGetitem, close_examine()));
    on("f02_chair2", navigate(when(syringe2.test, 53).otherwise(52)));
    on("f02_inject2", use(syringe2, sndBlade, 53));

    // The laptop adds up the weights.
    on("f02_laptop1", navigate(47));
    on("f02_laptop2", mover(sndLap1, 48));
    on("f02_game1", {sndClick, clip_view("s02_lapmc", 2)});
    on("f02_scale#", {sndClick, [this] { load_scale(tapped_number()); }});
    on("f02_closeg", {sndClick, clip_view("s02_lapmc", 1)});

    // The total opens the closet's right door.
    on("f02_opencloset2",
       combination_lock(ilock, sndOpencloset, until_taken(pliers, 57, 58), {sndClosed, 59}));
    on("f02_lock#",
       digit_lock("locktxt#_02", "s02_lock", solve(ilock, sndOpencloset, {deselect(), 57})));
    on("f02_getpliers", pick_up(pliers, 58));

    // The door's key is under the bad tooth.
    on("f02_teeth1", navigate(60));
    on("f02_openteeth", mover(sndMove1, until_taken(key2, 61, 63)));
    on("f02_closeteeth", mover(sndClosebox, 60));
    on("f02_usepliers", replay_use(pliers, sndTick, 62));
    on("f02_getkey2", pick_up(key2, {discard(hint), deselect(), 63}));

    on("f02_door", navigate(64));
    on("f02_opendoor", key_lock(key2, sndOpendoor, 65));
    on("f02_endlevel", complete_level());
  }

 private:
  // Puts one more tooth on a scale, or empties it when it is full.
  void load_scale(int scale) const {
    const int weight = std::stoi(answer("s02_weights").at(static_cast<std::size_t>(scale - 1)));
    const auto tooth = [&](int place) -> Object& {
      return object(numbered("s02_tooth#", (scale - 1) * kTeethPerScale + place));
    };
    for (int place = 1; place <= kTeethPerScale; ++place) {
      if (tooth(place).alpha() == 0) {
        tooth(place).set_alpha(1);
        add_to_total(weight);
        return;
      }
    }
    for (int place = 1; place <= kTeethPerScale; ++place) {
      tooth(place).set_alpha(0);
    }
    add_to_total(-kTeethPerScale * weight);
  }

  void add_to_total(int weight) const {
    Object& display = object("scale_txt");
    display.set_text(std::to_string(std::stoi(display.text()) + weight));
  }
};

}  // namespace

std::unique_ptr<Room> make_room02(const World& world) { return std::make_unique<Surgery>(world); }

}  // namespace latchkey
